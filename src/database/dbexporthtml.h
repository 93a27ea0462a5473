// The HTML data sheet of a database record: two linked pages in "dats\htmfiles\", the safety
// data sheet NAME.htm (name, formula, hazard-symbol pictures and the ten sections of the long
// text) and the technical data NAME1.htm. The pictures are expected beside the pages, in
// "htmutil/" (the symbol code and ".GIF", and "redcross.GIF").
//
// Every text taken from the record is escaped (& < > "), the pages declare the Windows-1252
// text they hold, and a line break inside a section is written as "<BR>" (and CR LF), so that
// a browser shows each line of the section on its own line.
#pragma once
#include <string>

#include "base/files.h"
#include "database/dbrecord.h"

constexpr int kHtmlNameMax = 7; // longest page name

// Results of dbexporthtml.
enum class HtmlExport { Ok, BadName, WriteFailed };

// True for a page name of 1 to kHtmlNameMax characters from A-Z, a-z, 0-9, "_" and "-".
bool dbhtmlname(const char* name);

// The formula with its counts as subscripts: a run of digits and "." after a letter, ")" or
// "]" becomes "</BIG><SUB>run</SUB><BIG>". The text is escaped first.
std::string dbhtmlformula(const char* formula);

// The two pages of a record and a long text (the ten sections, each ended by "|").
std::string dbhtmlsheet(const DbRecord& record, const char* longText, const char* name);
std::string dbhtmltechnical(const DbRecord& record, const char* name);

// Writes "dats\htmfiles\NAME.htm" and "NAME1.htm" from the record and g_dbLongText, making
// the folder when it is missing; an existing page is replaced. WriteFailed leaves the file
// that could not be written as it was; `status` and `refusal`, when given, then receive why:
// the rewrite's status (LockFailed or LockRefused where the folder's lock refused it) and the
// lock file that refused it.
HtmlExport dbexporthtml(const DbRecord& record, const char* name, base::RewriteStatus* status = nullptr,
                        base::LockRefusal* refusal = nullptr);
