// The entry point of the PDF module (qinglan-cli-pdf.so), looked up by name by the
// command line. A plain C function, so the command line needs no Qt header to call it.
#pragma once
#include <cstddef>

extern "C" {
// Writes the sheet (UTF-8, CR LF line ends) as a PDF at path, with the caption and the
// date (ISO "2009-07-01"; empty or null: today) in the page header. Returns 0 when the
// file was written; otherwise 1, with the reason (UTF-8) in error.
int qinglan_write_sheet_pdf(const char* path, const char* caption, const char* sheet, const char* date,
                            char* error, size_t errorSize);
using QinglanWriteSheetPdf = int (*)(const char*, const char*, const char*, const char*, char*, size_t);
}
