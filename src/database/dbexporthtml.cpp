// The HTML data sheet: the pages are written piece by piece, with no line break between the
// pieces.
#include "database/dbexporthtml.h"

#include <cstring>
#include <string_view>

#include "base/chars.h"
#include "base/files.h"

namespace {

// Both pages go into this relative folder, which dbexporthtml creates first; a page's file name is
// the export name followed by ".htm" for the sheet and "1.htm" for the technical page.
constexpr const char* kFolder = "dats\\htmfiles\\";

// Both pages share this head; the declared charset is windows-1252, so record bytes are written as
// they stand and only the four markup characters are escaped.
constexpr const char* kHead =
    "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=windows-1252\"><!-- kommentar --><TITLE>ATOLYN DATABLAD</TITLE></HEAD>";

// Replaces each character that could end a tag or attribute value or start an entity, and copies
// every other byte: "a<b" becomes "a&lt;b". Every record field and name written into either page
// passes through here.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// A section's text: escaped, and each line break (CR LF, or a lone LF or CR) written as a
// break the browser shows, followed by CR LF to keep the page's source readable.
void appendLines(std::string& out, std::string_view text) {
    // The loop runs while begin <= size so that a text ending in a break still ends with an empty
    // last piece: "a\r\nb\rc" gives "a<BR>\r\nb<BR>\r\nc". Empty text appends nothing and stops at
    // once.
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", begin);
        appendEscaped(
            out, text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        out += "<BR>\r\n";
        // CR LF counts as one break and skips two bytes; a lone CR or LF skips one. At the last
        // byte, compare sees only one character, so a final CR also skips one.
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// strnlen stops the view at kDbSlotSize - 1 bytes, even when a slot holds no terminating zero.
std::string_view field(const DbRecord& record, int k) {
    return {record.slot[k], strnlen(record.slot[k], kDbSlotSize - 1)};
}

// Only the first byte is tested, so a slot holding just spaces counts as filled.
bool filled(const DbRecord& record, int k) {
    return record.slot[k][0] != '\0';
}

// Section k of the long text: from after the k-th "|" (the start for section 0) up to the
// next "|" or the end; empty when the text has fewer sections.
std::string_view section(const char* longText, int k) {
    // The same cap as for slots, here at kDbLongTextSize - 1. For "x|y|z", section 0 is "x",
    // section 1 is "y", and section 3 is empty because the third search for "|" fails.
    const std::string_view text(longText, strnlen(longText, kDbLongTextSize - 1));
    std::size_t begin = 0;
    for (int n = 0; n < k; ++n) {
        const std::size_t bar = text.find('|', begin);
        if (bar == std::string_view::npos) return {};
        begin = bar + 1;
    }
    const std::size_t end = text.find('|', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The picture of a hazard-symbol code, when the code begins with an upper-case letter; a "+"
// in second place names the "x" picture ("T+" shows Tx.GIF).
void appendSymbol(std::string& out, std::string_view code, bool plusIsX) {
    // An empty code, or one that starts with anything but an upper-case letter, adds no picture.
    if (code.empty() || !chars::isUpper(static_cast<unsigned char>(code[0]))) return;
    std::string name(code);
    // Only the second character is changed. The environment symbol passes false, so a "+" in its
    // code stays in the file name.
    if (plusIsX && name.size() > 1 && name[1] == '+') name[1] = 'x';
    out += "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/";
    appendEscaped(out, name);
    out += ".GIF\">";
}

// Writes one page; the rewrite's status, and the lock file when it refused, go to the caller.
bool writePage(const std::string& path, const std::string& page, base::RewriteStatus* status,
               base::LockRefusal* refusal) {
    // The page's whole text goes into a single rewrite, and commit's status decides the result.
    // Status and refusal are set even on success, so a later page replaces what an earlier one
    // left.
    base::SafeRewrite out(path);
    out.write(page);
    const base::RewriteStatus written = out.commit();
    if (status) *status = written;
    if (refusal) *refusal = out.refusal();
    return written == base::RewriteStatus::Ok;
}

} // namespace

// Allows 1 to kHtmlNameMax characters, each a letter, digit, "_" or "-". No slash, backslash or
// dot can pass, so the files stay inside kFolder.
bool dbhtmlname(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length < 1 || length > std::size_t(kHtmlNameMax)) return false;
    for (std::size_t k = 0; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(name[k]);
        if (!(chars::isLetter(c) || chars::isDigit(c) || c == '_' || c == '-')) return false;
    }
    return true;
}

// Escaping comes first, so the tags added below are not escaped again. Each run of digits or
// points that follows a letter, ")" or "]" is written as a subscript, closing the surrounding BIG
// and reopening it afterwards. For example, "H2SO4" gives
// H</BIG><SUB>2</SUB><BIG>SO</BIG><SUB>4</SUB><BIG>. A leading digit, as in "2H2O", stays full
// size.
std::string dbhtmlformula(const char* formula) {
    std::string escaped;
    appendEscaped(escaped, std::string_view(formula, strnlen(formula, kDbSlotSize - 1)));
    std::string out;
    for (std::size_t k = 0; k < escaped.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(escaped[k]);
        out += escaped[k];
        const bool opens = chars::isLetter(c) || c == ')' || c == ']';
        if (!opens || k + 1 >= escaped.size() || !chars::isDigitOrPoint(escaped[k + 1])) continue;
        out += "</BIG><SUB>";
        while (k + 1 < escaped.size() && chars::isDigitOrPoint(escaped[k + 1]))
            out += escaped[++k];
        out += "</SUB><BIG>";
    }
    return out;
}

// Slots 159 and 160 fill the header cells. Long-text sections 1 to 9 fill the rows in order, and
// section 0 comes second to last. The closing link points to the technical page that dbexporthtml
// writes beside this one.
std::string dbhtmlsheet(const DbRecord& record, const char* longText, const char* name) {
    std::string out = kHead;
    out += "<BODY><TABLE BORDER CELLSPACING=\"1\"><TR><TD><SMALL>Datablad nr.";
    appendEscaped(out, field(record, 159));
    out += "</SMALL><TD><SMALL>Revidert:";
    appendEscaped(out, field(record, 160));
    out += "</SMALL></TD></TR><TR><TD ROWSPAN=3><BIG>Navn</BIG><P><BIG>Formel</BIG>";
    out += "<P><P><BIG>Faresymbol</BIG><P></TD><TD><P ALIGN=Left><BIG><BIG>";
    appendEscaped(out, field(record, kDbFieldName));
    out += "</BIG></BIG></TD></TR><TR><TD><P ALIGN=Left><BIG><BIG>";
    // No appendEscaped here: dbhtmlformula escapes the formula itself.
    out += dbhtmlformula(record.slot[kDbFieldFormula]);
    out += "</BIG></BIG></TD></TR><TR>";
    out += "<TD>";
    appendSymbol(out, field(record, kDbFieldSymbolHealth), true);
    appendSymbol(out, field(record, kDbFieldSymbolFire), true);
    // This cell is left open; the first row head closes it.
    appendSymbol(out, field(record, kDbFieldSymbolEnvironment), false);

    struct Row {
        const char* head;
        int section;
    };
    // Each head closes the previous cell before opening its own, so the order of the rows is the
    // order of the page.
    static constexpr Row kRows[] = {
        {"</TD></TR><TR><TD><BIG>R.-setninger</BIG></TD><TD>", 1},
        {"</TD></TR><TR><TD><BIG>S.-setninger</BIG></TD><TD>", 2},
        {"</TD></TR><TR><TD><BIG>Helsefare</BIG></TD><TD>", 3},
        {"</TD></TR><TR><TD><BIG>Brannfare</BIG></TD><TD>", 4},
        {"</TD></TR><TR><TD><BIG>F&oslash;rstehjelp</BIG><P><BIG><IMG WIDTH=\"70\" HEIGHT=\"70\" "
         "ALIGN=\"Middle\" SRC=\"htmutil/redcross.GIF\"></BIG></TD><TD>",
         5},
        {"</TD></TR><TR><TD><BIG>Forebyggende</BIG><P><BIG>tiltak</BIG></TD><TD>", 6},
        {"</TD></TR><TR><TD><BIG>Lagring</BIG></TD><TD>", 7},
        {"</TD></TR><TR><TD><BIG>Destruering</BIG></TD><TD>", 8},
        {"</TD></TR><TR><TD><BIG>Instruksjon til</BIG><P><BIG>helsepersonell</BIG></TD><TD>", 0},
        {"</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>", 9},
    };
    // An empty or absent section leaves its row with an empty cell.
    for (const Row& row : kRows) {
        out += row.head;
        appendLines(out, section(longText, row.section));
    }
    out += "</TD></TR></TABLE><P><A HREF=\"";
    appendEscaped(out, name);
    out += "1.htm\">Tekniske data</A><P><P><P><P></BODY></HTML>";
    return out;
}

std::string dbhtmltechnical(const DbRecord& record, const char* name) {
    // A row's value: texts joined in order (a number is a field, a text is written as it
    // stands), written only when the condition field is filled.
    struct Piece {
        int field; // 0: the text
        const char* text;
    };
    struct Row {
        const char* head;
        // Only this slot is tested. Other fields of the row may be empty: with slot 54 filled and
        // 53 empty, the melting-point cell starts with a space. In some rows, such as
        // permittivity, the condition is the temperature slot, not the value slot.
        int condition;
        // Pieces not listed are value-initialised (field 0, text null), and the loop writes
        // nothing for them.
        Piece pieces[6];
    };
    static const Row kRows[] = {
        {"</CAPTION><TR><TD><BIG>Chem. abstr. nr</BIG>.</TD><TD>", 5, {{5, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Alternative navn</BIG></TD><TD>", 4, {{4, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Navn (Eng.)</BIG></TD><TD>", 7, {{7, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Formelmasse</BIG></TD><TD>", 10, {{10, nullptr}, {0, " gram/mol"}}},
        {"</TD></TR><TR><TD><BIG>Smeltepunkt</BIG></TD><TD>",
         54,
         {{53, nullptr}, {0, " "}, {54, nullptr}, {0, " <sup>o</sup>C"}}},
        {"</TD></TR><TR><TD><BIG>Kokepunkt</BIG></TD><TD>",
         73,
         {{72, nullptr}, {0, " "}, {73, nullptr}, {0, " <sup>o</sup>C"}}},
        {"</TD></TR><TR><TD><BIG>Damptrykk</BIG></TD><TD>",
         86,
         {{85, nullptr}, {0, " "}, {86, nullptr}, {0, " kPa"}}},
        {"</TD></TR><TR><TD><BIG>Tetthet (Luft=1)</BIG></TD><TD>",
         45,
         {{44, nullptr}, {0, " "}, {45, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Tetthet</BIG></TD><TD>",
         41,
         {{40, nullptr}, {0, " "}, {41, nullptr}, {0, " kg/dm</big><sup>3</sup><big>"}}},
        {"</TD></TR><TR><TD><BIG>Flammepunkt</BIG></TD><TD>",
         88,
         {{87, nullptr}, {0, " "}, {88, nullptr}, {0, " <sup>o</sup>C"}}},
        {"</TD></TR><TR><TD><BIG>Brennbar grense i luft</BIG></TD><TD>",
         189,
         {{189, nullptr}, {0, " vol.%"}}},
        {"</TD></TR><TR><TD><BIG>Relativ permittivitet</BIG></TD><TD>",
         190,
         {{191, nullptr}, {0, " ved "}, {190, nullptr}, {0, " <sup>o</sup>C"}}},
        {"</TD></TR><TR><TD><BIG>L&oslash;selighet (vann)</BIG></TD><TD>",
         184,
         {{184, nullptr}, {0, " ved "}, {180, nullptr}, {0, " <sup>o</sup>C"}}},
        {"</TD></TR><TR><TD><BIG>L&oslash;sningsmidler</BIG></TD><TD>", 185, {{185, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Farge</BIG></TD><TD>", 14, {{14, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Utseende/konsistens</BIG></TD><TD>", 22, {{22, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Lukt</BIG></TD><TD>", 27, {{27, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Giftighet-metode</BIG></TD><TD>",
         183,
         {{183, nullptr}, {0, " "}, {182, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Adm. norm</BIG></TD><TD>", 187, {{188, nullptr}, {0, " "}, {187, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Threshold limit value (TLV)</BIG></TD><TD>",
         195,
         {{195, nullptr}, {0, " "}, {196, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Referanser</BIG></TD><TD>", 157, {{157, nullptr}}},
        {"</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>", 194, {{194, nullptr}}},
    };

    std::string out = kHead;
    out += "<BODY>";
    out += "<TABLE BORDER CELLSPACING=\"1\"><CAPTION><BIG><BIG>Tekniske data</BIG></BIG>";
    for (const Row& row : kRows) {
        out += row.head;
        // The head is written before the test, so every row appears; a row whose condition slot is
        // empty has an empty cell.
        if (!filled(record, row.condition)) continue;
        for (const Piece& piece : row.pieces) {
            if (piece.field != 0)
                appendEscaped(out, field(record, piece.field));
            else if (piece.text)
                out += piece.text;
        }
        // The vapour pressure names its temperature when the record has one.
        if (row.condition == 86 && filled(record, 84)) {
            out += " ved ";
            appendEscaped(out, field(record, 84));
            out += " <sup>o</sup>C";
        }
    }
    // Closes the last row's cell, which the loop leaves open.
    out += "</TD></TR>";
    out += "</TABLE><P><A HREF=\"";
    appendEscaped(out, name);
    // Links back to the data sheet, name.htm.
    out += ".htm\">Tilbake</A></BODY></HTML>";
    return out;
}

HtmlExport dbexporthtml(const DbRecord& record, const char* name, base::RewriteStatus* status,
                        base::LockRefusal* refusal) {
    // Status and refusal are reset first, so a caller gets Ok and an empty refusal when the name
    // is refused before anything is written.
    if (status) *status = base::RewriteStatus::Ok;
    if (refusal) *refusal = {};
    if (!dbhtmlname(name)) return HtmlExport::BadName;
    // A folder that cannot be made is reported as the rewrite status OpenFailed.
    if (!base::makeFolders(kFolder)) {
        if (status) *status = base::RewriteStatus::OpenFailed;
        return HtmlExport::WriteFailed;
    }
    const std::string base = std::string(kFolder) + name;
    // The long text comes from the global g_dbLongText, not a parameter, so it must belong to the
    // same loaded record as `record`. When the sheet fails, the technical page is not attempted.
    if (!writePage(base + ".htm", dbhtmlsheet(record, g_dbLongText, name), status, refusal))
        return HtmlExport::WriteFailed;
    // When only this page fails, the sheet written just before stays on disk.
    if (!writePage(base + "1.htm", dbhtmltechnical(record, name), status, refusal))
        return HtmlExport::WriteFailed;
    return HtmlExport::Ok;
}
