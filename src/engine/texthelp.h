// Text and equation helpers over zero-terminated Windows-1252 byte buffers.
//
// All work in place on the caller's buffers. Functions whose text can grow take the size of
// the buffer (in bytes, terminator included); the overloads for arrays pass it by
// themselves. A result that would not fit is never written: the buffer is then left as it
// was, as each function states. Letters here are the ASCII letters only; a blank is the
// space character only.
#pragma once
#include <cstddef>
#include <cstdio>

// Removes every blank from the text in place; returns how many were removed.
int rmblank(char* text);

// Reads the next blank-separated token of `text` into `token` and returns `token`.
// `pos` is where reading continues (0 for the first call on a text); `start` receives the
// value `pos` had on entry. On the first call one blank is appended to the text when the
// buffer has room for it. A text longer than 2048 characters is emptied and refused: `pos`
// becomes 1, error 18 "2047 (csplit func.)" is written and the token is empty. A token
// longer than the token buffer holds is cut to fit (error 18 with that limit), and the rest
// of the word is skipped. After the last token the token is empty.
char* csplit(char* text, size_t textSize, char* token, size_t tokenSize, int& pos, int& start);
template <size_t T, size_t K> char* csplit(char (&text)[T], char (&token)[K], int& pos, int& start) {
    return csplit(text, T, token, K, pos, start);
}

// Converts the text up to its first newline in place. Mode 0: upper case, the Norwegian
// letters included (0xE6, 0xF8, 0xE5 to 0xC6, 0xD8, 0xC5); mode 1: A-Z to lower case;
// mode 2: the first character as mode 0, the others as mode 1; other modes: nothing.
// Returns 1 when it stopped at a newline, 0 at the end of the text.
int setcase(char* line, int mode);

// Replaces occurrences of `find` by `repl`, pass by pass, while the text stays shorter than
// 250 characters (and fits the buffer); a pass that finds the occurrence at the position of
// the pass before is the last. Mode 1 also deletes every newline after each replacement.
// Returns 1 when at least one replacement was made.
int strrepl(char* text, size_t textSize, const char* find, const char* repl, int mode);
template <size_t N> int strrepl(char (&text)[N], const char* find, const char* repl, int mode) {
    return strrepl(text, N, find, repl, mode);
}

// Removes the blanks of `formula` and cuts a trailing phase tag "(s)", "(l)", "(g)" or "(aq)"
// (lower case only) into `phase` (5 bytes). Returns 0 when a tag was cut, else 1.
int phasesplit(char* formula, char* phase);

// Reads one line from `in` (standard input unless given). At most `max` characters are
// stored (the buffer holds max + 1 bytes). A longer line is read to its end and dropped, the
// buffer ends empty, and error 18 "<max> (igetstr func.)" is written. Returns max minus the
// number of characters of the line. With max 0 or less nothing is read.
int igetstr(char* buffer, int max, std::FILE* in = stdin);

// Removes the blanks and writes each operator with a blank on both sides: " + " (where "+"
// joins species), " = ", " > ". Returns 1; returns 0 and leaves the text as it was when the
// spaced text does not fit the buffer.
int eqspace(char* equation, size_t size);
template <size_t N> int eqspace(char (&equation)[N]) {
    return eqspace(equation, N);
}

// Joins two half-reactions: `first` becomes L1 "+" L2 ">" R1 "+" R2 without blanks.
// Returns 0; returns 1 and leaves `first` as it was when either equation lacks "=" or ">",
// or the joined text would be 256 characters or more or not fit the buffer.
int eqadd(char* first, size_t firstSize, const char* second);
template <size_t N> int eqadd(char (&first)[N], const char* second) {
    return eqadd(first, N, second);
}

// Replaces every phase tag by as many blanks; returns the length of the text.
int rmphase(char* equation);

// Removes the electron terms "e-" (with their coefficient and joining "+"), leaving blanks
// where they stood, after removing all blanks and putting one blank in front of the text
// (left out when the buffer has no room for it). Returns 0.
int rmelectron(char* equation, size_t size);
template <size_t N> int rmelectron(char (&equation)[N]) {
    return rmelectron(equation, N);
}

// Strips the coefficients, leaving species joined by "+" and the sides by ">". Returns 0.
// An equation without "=" or ">" is left as it was.
int eqskeleton(char* equation);

// Species table of eqcancel and eqwater.
constexpr int kEqSlots = 12;
constexpr int kEqNameLength = 29;

// Merges (modes 0 and 1) and cancels (modes 0 and 2) species, then rewrites the equation as
// "A + 2B = C". Returns 1 when nothing is left (the text is then "   ? = ?"), else 0.
// An equation without "=" or ">", with more than 12 species, or whose result would not fit
// the buffer is left as it was (result 0).
int eqcancel(unsigned char mode, char* equation, size_t size);
template <size_t N> int eqcancel(unsigned char mode, char (&equation)[N]) {
    return eqcancel(mode, equation, N);
}

// Turns "H+" and "OH-", and "H3O+" and "OH-", standing on the same side into water, then
// rewrites the equation as eqcancel does, with the same results and limits.
int eqwater(char* equation, size_t size);
template <size_t N> int eqwater(char (&equation)[N]) {
    return eqwater(equation, N);
}
