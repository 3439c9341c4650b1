// The sheet out of the command line: `run … --sheet` prints only the calculation sheet
// (CR LF line ends, as the window holds it); `run … --pdf FILE` writes it as a PDF
// through the Qt module qinglan-cli-pdf.so beside the executable, loaded only for that
// option, so that list, describe, run and batch without it never load Qt.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace qinglan::cli {

// What `run` was asked to do with the sheet.
struct SheetOutput {
  bool sheetOnly = false;  // --sheet
  std::string pdfPath;     // --pdf FILE
  bool any() const { return sheetOnly || !pdfPath.empty(); }
};

// Takes --sheet, or --pdf with its FILE (args[i + 1], i moves past it). Returns false for
// any other argument; throws UsageError for --pdf without a FILE.
bool ParseSheetOption(const std::vector<std::string>& args, size_t& i, SheetOutput& out);

// A sheet that could not be written out (exit code 1).
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file name of the PDF module, looked for in the directory of the running executable.
extern const char* const kPdfModuleName;

// Writes the sheet as a PDF at path, with the window caption and today's date in the
// page header. Throws OutputError when the module is missing or the file cannot be
// written.
void WriteSheetPdf(const std::string& path, const std::string& caption, const std::string& sheet);

}  // namespace qinglan::cli
