// The texts of a dialog's fields as the computations see them: a map of control id to text,
// a field read with its limit and its blanks removed, and the number check every numeric
// field goes through. A dialog copies its controls into such a map, lets a computation work
// on it, and copies the texts back.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fieldtext {

using FieldTexts = std::map<int, std::string>;

// The field's text (empty when the map has none), cut to `limit` characters.
std::string fieldText(const FieldTexts& fields, int id, std::size_t limit);

// The text without its blanks.
std::string withoutBlanks(std::string_view text);

// The field's text cut to `limit` characters, then without its blanks.
std::string fieldNumberText(const FieldTexts& fields, int id, std::size_t limit);

// True when the whole text is one number for the number scanner (blanks ignored, double
// range); `value` then holds it.
bool isNumberText(std::string_view text, double* value = nullptr);

// The number at the start of the text as typed ("0.5" of "0.5H2O", "2" of "2Ag+"); empty when
// the text does not begin with a number.
std::string leadingNumber(std::string_view text);

// A value in single precision, as some computations keep theirs: a value beyond the single
// range becomes an infinity of its sign (the conversion itself would be undefined).
float toSingle(double value);

// Empties every field of the list.
void clearFields(FieldTexts& fields, std::initializer_list<int> ids);

// What an add of a list editor ("Før", "Etter", "Erstatte") takes from the fields: the boxes
// of the editor's own checks, in order (title "ATOLYN", OK button), and, when the checks let
// it pass, the entry's key as the list and the file keep it and the record's lines.
struct Entry {
    std::vector<std::string> boxes;
    bool accepted = false;
    std::string key;
    std::vector<std::string> lines;
};

} // namespace fieldtext
