#include "cli/sheet_output.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "cli/cli.h"
#include "shell/sheet_pdf_module.h"

namespace qinglan::cli {

const char* const kPdfModuleName = "qinglan-cli-pdf.so";

bool ParseSheetOption(const std::vector<std::string>& args, size_t& i, SheetOutput& out) {
  if (args[i] == "--sheet") {
    out.sheetOnly = true;
    return true;
  }
  if (args[i] != "--pdf") return false;
  if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError("--pdf needs a FILE");
  out.pdfPath = args[++i];
  return true;
}

namespace {

// The directory of the running executable. Never the working directory: a module is
// loaded only from where the program was installed, not from wherever it is run.
std::string ExecutableDirectory() {
  std::vector<char> buf(4096);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  const std::string exe = n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string();
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) throw OutputError("cannot find the directory of qinglan-cli for the PDF module");
  return exe.substr(0, slash);
}

QinglanWriteSheetPdf LoadWriter() {
  // Loaded once and kept: Qt does not unload cleanly.
  static QinglanWriteSheetPdf writer = [] {
    const std::string path = ExecutableDirectory() + "/" + kPdfModuleName;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      throw OutputError("PDF output needs " + path + " (built with the desktop program): " +
                               (why ? why : "cannot be loaded"));
    }
    auto* f = reinterpret_cast<QinglanWriteSheetPdf>(dlsym(module, "qinglan_write_sheet_pdf"));
    if (!f) throw OutputError(path + " has no qinglan_write_sheet_pdf");
    return f;
  }();
  return writer;
}

}  // namespace

void WriteSheetPdf(const std::string& path, const std::string& caption, const std::string& sheet) {
  const QinglanWriteSheetPdf write = LoadWriter();
  char error[512] = {};
  if (write(path.c_str(), caption.c_str(), sheet.c_str(), "", error, sizeof error) != 0)
    throw OutputError("cannot write " + path + ": " + error);
}

}  // namespace qinglan::cli
