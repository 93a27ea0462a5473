// Query terms of the chemical database and their comparison with record lines.
#include "database/dbquery.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "base/numscan.h"
#include "base/settings.h"
#include "database/dbrecord.h"
#include "engine/comptable.h"
#include "engine/errtext.h"
#include "engine/texthelp.h"

namespace {

constexpr float kNumberRange = 3.4028235e38f;
constexpr std::size_t kTagMax = 15; // longer tags are unknown in any case

struct Tag {
    const char* name;
    int fields[4];
    int count;
    bool exact;
};

constexpr Tag kTags[] = {
    {"in", {2}, 1, false},          {"cas", {5}, 1, false},        {"mf", {8}, 1, false},
    {"sf", {11}, 1, true},          {"fm", {10}, 1, false},        {"co", {14}, 1, false},
    {"ir", {35, 36, 37}, 3, false}, {"qu", {39}, 1, true},         {"de", {41}, 1, false},
    {"mp", {54}, 1, false},         {"bp", {73}, 1, false},        {"ip", {88}, 1, false},
    {"na", {7, 9, 3, 4}, 4, false}, {"?", {kDbAnyLine}, 1, false},
};

constexpr int kNumericFields[] = {10, 35, 36, 37, 41, 45, 54, 73, 86, 88, 191};

bool isSeparator(char c) {
    return c == '|' || c == '\\';
}
bool isBlank(char c) {
    return c == ' ';
}

// The text without the blanks around it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isNumberText(const char* text) {
    const int state = numinrange(text, -kNumberRange, kNumberRange);
    return state == 0 || state == 1;
}

// Normalises a formula value for fields 11 and 39: the compact formula of its composition,
// for field 39 without counts. False when the formula does not calculate.
bool normaliseFormula(char* value, int field) {
    char compact[kCompTableSize];
    if (!(dbcomposition(value, compact) > 0.0f)) return false;
    if (field == kDbFieldQualitative) qualformula(compact);
    if (std::strlen(compact) > std::size_t(kDbValueMax)) compact[0] = '\0';
    std::strcpy(value, compact);
    return value[0] != '\0';
}

} // namespace

void dbclearquery(DbQuery& query, bool wholeField) {
    std::memset(&query, 0, sizeof query);
    query.wholeField = wholeField;
}

bool dbnumericfield(int field) {
    for (int f : kNumericFields) {
        if (f == field) return true;
    }
    return false;
}

int dbfieldkey(const char* tag, int fields[4], int& count, bool& exact) {
    count = 0;
    exact = false;
    for (const Tag& t : kTags) {
        if (std::strcmp(tag, t.name) != 0) continue;
        for (int k = 0; k < t.count; ++k)
            fields[k] = t.fields[k];
        count = t.count;
        exact = t.exact;
        return kDbOk;
    }
    if (tag[0] == '\0') return kDbUnknownTag;
    int number = 0;
    for (const char* p = tag; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return kDbUnknownTag;
        if (number < 1000) number = number * 10 + (*p - '0');
    }
    if (number < 1 || number > kDbLongTextLine) return kDbBadFieldNumber;
    fields[0] = number;
    count = 1;
    return kDbOk;
}

int dbvalue(DbQuery& query, int count, const char* value) {
    DbTerm* pending = query.terms + query.termCount;
    if (value[0] == '\0') return kDbMissingValue;
    if (std::strlen(value) > std::size_t(kDbValueMax)) return kDbValueTooLong;
    for (int k = 0; k < count; ++k) {
        for (int j = 0; j < query.termCount; ++j) {
            if (query.terms[j].field == pending[k].field) return kDbFieldTwice;
        }
    }
    char text[kDbValueMax + 1];
    std::strcpy(text, value);
    const int field = pending[0].field;
    if (field == kDbFieldCompact || field == kDbFieldQualitative) {
        if (!normaliseFormula(text, field)) return kDbBadFormula;
    }
    if (count == 4 && field == kDbFieldEnglishName) setcase(text, 0); // the name group
    const bool number = isNumberText(text);
    const double numberValue = number ? textToDouble(text) : 0.0;
    for (int k = 0; k < count; ++k) {
        std::strcpy(pending[k].value, text);
        pending[k].valueIsNumber = number;
        pending[k].number = numberValue;
    }
    query.termCount += count;
    return kDbOk;
}

namespace {

int addTerm(DbQuery& query, std::string_view tag, std::string_view value) {
    tag = trimmed(tag);
    const std::string valueText(trimmed(value));

    int state = kDbOk;
    int fields[4];
    int count = 0;
    bool exact = false;
    if (query.termCount > kDbMaxTerms) {
        state = kDbTooManyTerms;
    } else if (tag.size() > kTagMax) {
        state = kDbUnknownTag;
    } else {
        char tagText[kTagMax + 1];
        tag.copy(tagText, tag.size());
        tagText[tag.size()] = '\0';
        state = dbfieldkey(tagText, fields, count, exact);
    }
    if (state == kDbOk && query.termCount + count > kDbTermSlots) state = kDbTooManyTerms;
    if (state == kDbOk) {
        for (int k = 0; k < count; ++k) {
            DbTerm& term = query.terms[query.termCount + k];
            term.field = fields[k];
            term.exact = exact || query.wholeField;
            term.numeric = dbnumericfield(fields[k]);
            term.groupStart = query.termCount;
            term.groupEnd = query.termCount + count;
        }
        state = dbvalue(query, count, valueText.c_str());
    }
    if (state != kDbOk) {
        for (int k = query.termCount; k < kDbTermSlots; ++k)
            query.terms[k] = DbTerm{};
        dbstatetext(state);
    }
    return state;
}

} // namespace

int dbaddterm(DbQuery& query, const char* tag, const char* value) {
    return addTerm(query, tag, value);
}

int dbquery(int language, const char* text, DbQuery& query, char languageString[4]) {
    dblanguagestring(language, languageString);
    dbclearquery(query, false);

    const char* p = text;
    while (isBlank(*p))
        ++p;
    const char* command = p;
    while (*p != '\0' && !isBlank(*p))
        ++p;
    const std::string_view word(command, static_cast<std::size_t>(p - command));
    if (word != "s" && word != "sk") {
        dbstatetext(kDbUnknownTag);
        return kDbUnknownTag;
    }
    query.wholeField = word == "sk";

    const std::string_view rest = trimmed(p);

    // The separators: "\" between tag and value, "|" between terms.
    int separators = 0;
    int state = kDbOk;
    for (std::size_t k = 0; k < rest.size() && state == kDbOk; ++k) {
        if (!isSeparator(rest[k])) continue;
        ++separators;
        if (separators > kDbSeparatorMax)
            state = kDbTooManySeparators;
        else if (rest[k] == '|' && separators % 2 == 1)
            state = kDbMisplacedBar;
        else if (k + 1 < rest.size() && isSeparator(rest[k + 1]))
            state = kDbEmptyBetween;
    }
    if (state != kDbOk) {
        dbstatetext(state);
        return state;
    }

    if (separators == 0) {
        if (rest.size() > std::size_t(kDbValueMax)) {
            dbstatetext(kDbValueTooLong);
            return kDbValueTooLong;
        }
        rest.copy(query.freeText, rest.size());
        query.freeText[rest.size()] = '\0';
        return kDbOk;
    }

    // The pieces between the separators alternate tag and value; a tag at the end has no value.
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t tagEnd = start;
        while (tagEnd < rest.size() && !isSeparator(rest[tagEnd]))
            ++tagEnd;
        std::size_t valueEnd = tagEnd < rest.size() ? tagEnd + 1 : tagEnd;
        const std::size_t valueBegin = valueEnd;
        while (valueEnd < rest.size() && !isSeparator(rest[valueEnd]))
            ++valueEnd;
        state = addTerm(query, rest.substr(start, tagEnd - start),
                        rest.substr(valueBegin, valueEnd - valueBegin));
        if (state != kDbOk) return state;
        if (valueEnd >= rest.size()) break;
        start = valueEnd + 1;
    }
    return kDbOk;
}

void dbstatetext(int state) {
    switch (state) {
    case kDbValueTooLong:
        errtext(40, "50");
        break;
    case kDbTooManySeparators:
        errtext(41, "18");
        break;
    case kDbEmptyBetween:
        errtext(42, "");
        break;
    case kDbMisplacedBar:
        errtext(43, "");
        break;
    case kDbFieldTwice:
        errtext(45, "");
        break;
    case kDbUnknownTag:
        errtext(46, "");
        break;
    case kDbTooManyTerms:
        errtext(47, "");
        break;
    case kDbMissingValue:
        errtext(20, "");
        break;
    default:
        break;
    }
}

void dbmatch(const char* line, std::size_t length, int lineNumber, const DbQuery& query, bool* matched) {
    if (length > std::size_t(kDbFieldMax)) length = 0;
    const std::string_view text(line, length);
    char number[kDbFieldMax + 1];
    bool numberRead = false;
    bool lineIsNumber = false;
    double lineNumberValue = 0.0;
    for (int k = 0; k < query.termCount; ++k) {
        const DbTerm& term = query.terms[k];
        if (matched[k] || (term.field != lineNumber && term.field != kDbAnyLine)) continue;
        if (term.numeric) {
            if (!numberRead) {
                if (length > 0) std::memcpy(number, line, length);
                number[length] = '\0';
                lineIsNumber = std::memchr(number, '\0', length) == nullptr && isNumberText(number);
                if (lineIsNumber) lineNumberValue = textToDouble(number);
                numberRead = true;
            }
            matched[k] = lineIsNumber && term.valueIsNumber &&
                         std::fabs(lineNumberValue - term.number) < static_cast<double>(g_skDev);
        } else if (term.exact) {
            matched[k] = text == term.value;
        } else {
            matched[k] = text.find(term.value) != std::string_view::npos;
        }
    }
}

bool dbsatisfied(const DbQuery& query, const bool* matched) {
    for (int k = 0; k < query.termCount;) {
        const DbTerm& term = query.terms[k];
        bool any = false;
        for (int j = term.groupStart; j < term.groupEnd; ++j)
            any = any || matched[j];
        if (!any) return false;
        k = term.groupEnd > k ? term.groupEnd : k + 1;
    }
    return true;
}

bool dbfreetextmatch(const char* line, std::size_t length, const DbQuery& query) {
    if (query.freeText[0] == '\0') return true;
    if (length > std::size_t(kDbFieldMax)) length = 0;
    const std::string_view text(line, length);
    return query.wholeField ? text == query.freeText : text.find(query.freeText) != std::string_view::npos;
}
