// The texts the solubility routines take: fixed 40-byte buffers, as the dialogs' fields hand
// them over. Blank removal and the number check of the fields are solution/fieldtexts.h's.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// 40-byte buffers of at most 39 characters.
constexpr std::size_t kSolTextSize = 40;
using SolText = char[kSolTextSize];

// Copies `text` into a solver text, cut to 39 characters.
void soltext(SolText& out, std::string_view text);

// The text of a solver text (at most 39 characters even without a terminator).
std::string soltextString(const SolText& text);

// The number at the start of the text as typed ("0.5" of "0.5H2O", "2" of "2Ag+"); empty when
// the text does not begin with a number.
std::string leadingNumber(std::string_view text);
