// What readers that we did not write find in workbooks and documents. Tests that use them are EXTERNAL.

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zyr::test {

/// Facts by their keys, in UTF-8; an empty one is absent. Colours are "RRGGBB", and a font reads "Arial 9 FF0000 bold
/// italic underline strike".
///
/// A workbook:
///   "sheets" (joined by "|"), "active"
///   "S.gridlines" ("True"), "S.merges" ("A1:B2 ...", sorted as texts), "S.width.B" (pixels), "S.height.2" (points)
///   "S!B2" (the text, or "(not text)") with ".font", ".align" ("center"), ".fill", ".borders" ("left thin 000000,
///   top ...") and, in .xlsx, ".style"
/// A document:
///   "textWidth" (points), "header", "footer", "style.NAME" (the font), "pictures" ("120x60 ...", points)
///   "body" (a "P" for each paragraph and a "T" for each table)
///   "p0" (the text, with scripts as "_{u}" and "^{2}") with ".style", ".align" ("1"), ".fields" (the instructions),
///   and ".color" and ".bold" where its first text differs from the style
///   "t0.rows", "t0.widths" (points), and "t0.r0.c0" (the text) with ".span", ".merge" ("restart", "continue"),
///   ".fill" and ".p0" (the first paragraph)
using OfficeFacts = std::map<std::string, std::string>;

/// Reads .xls with xlrd, .xlsx with openpyxl, .docx with python-docx, and .rtf with LibreOffice and then python-docx.
/// Throws when the reader refuses the file.
OfficeFacts ReadOfficeFile(const std::filesystem::path& file);

/// Reads many .xls, .xlsx and .docx files as ReadOfficeFile does, several at a time, and gives their facts in the order
/// of the files. A file that its reader refuses, or that is missing, gives only the fact "refused", which says why.
std::vector<OfficeFacts> ReadOfficeFiles(const std::vector<std::filesystem::path>& files);

/// Fails the test for each expected fact that differs; an empty one must be absent.
void ExpectFacts(const OfficeFacts& found, const OfficeFacts& expected);

/// The text on each page of a PDF file, such as LibreOffice prints, with every run of white space as one space.
std::vector<std::string> ReadPageTexts(const std::filesystem::path& pdf);

} // namespace zyr::test
