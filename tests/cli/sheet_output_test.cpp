// `qinglan-cli run … --sheet` and `--pdf FILE`: the sheet as the window holds it, and the
// same sheet as a PDF read back with poppler's pdftotext and pdffonts.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "core/json.h"

namespace qinglan::cli {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = Main(args, in, out, err);
  return {code, out.str(), err.str()};
}

std::string sheetOfJson(const std::string& window, const std::vector<std::string>& actions, const std::string& sheet) {
  const Json v = Json::parse(RunJson(window, actions));
  return v.at("controls").at(sheet).at("text").get<std::string>();
}

// A shell command's standard output and exit status.
Outcome shell(const std::string& command) {
  Outcome o{-1, {}, {}};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return o;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) o.out.append(buf.data(), n);
  const int status = pclose(p);
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

std::string withoutWhitespace(const std::string& s) {
  std::string o;
  for (char c : s)
    if (c != ' ' && c != '\r' && c != '\n' && c != '\f' && c != '\t') o.push_back(c);
  return o;
}

std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

std::string today() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/qinglan-sheet-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "/tmp";
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

bool hasTool(const char* tool) { return shell(std::string(tool) + " -v > /dev/null 2>&1").code == 0; }

TEST(CliSheet, SheetPrintsOnlyTheSheetAsTheWindowHoldsIt) {
  const Outcome o = run({"run", "Form8", "--sheet"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, sheetOfJson("Form8", {}, "Text15"));
  EXPECT_EQ(o.out.rfind("               基 础 计 算 书\r\n  \r\n已知条件：", 0), 0u);
  // CR LF after every line, the empty slots at the end included.
  EXPECT_EQ(o.out.substr(o.out.size() - 6), "\r\n\r\n\r\n");
  EXPECT_EQ(o.out.find('\n') - 1, o.out.find('\r'));
  // With actions, the sheet of that run; with another window, its own sheet box.
  const Outcome edited = run({"run", "Form8", "Text1=300", "--sheet"});
  ASSERT_EQ(edited.code, 0);
  EXPECT_EQ(edited.out, sheetOfJson("Form8", {"Text1=300"}, "Text15"));
  EXPECT_NE(edited.out.find("Mk=300kN.m"), std::string::npos);
  const Outcome wall = run({"run", "Form1", "--sheet"});
  ASSERT_EQ(wall.code, 0);
  EXPECT_EQ(wall.out, sheetOfJson("Form1", {}, "Text20"));
}

TEST(CliSheet, BadUseOfTheSheetOptions) {
  const std::vector<std::vector<std::string>> bad = {
      {"run", "Form8", "--sheet", "--json"},  // one output or the other
      {"list", "--sheet"},
      {"describe", "Form8", "--pdf", "/tmp/x.pdf"},
      {"batch", "--sheet"},
      {"run", "Form8", "--pdf"},  // no FILE
      {"run", "Form8", "--pdf", ""},
      {"run", "Form10", "--sheet"},  // a window without a calculation sheet
      {"run", "Form9", "--pdf", "/tmp/never-written.pdf"},
      {"--sheet"},
  };
  for (const auto& args : bad) {
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_TRUE(o.out.empty());
    EXPECT_FALSE(o.err.empty());
  }
  EXPECT_NE(run({"run", "Form10", "--sheet"}).err.find("Form10 has no calculation sheet"), std::string::npos);
  std::ifstream never("/tmp/never-written.pdf");
  EXPECT_FALSE(never.good());
}

TEST(CliSheet, WithoutPdfTheCommandLineNeverLoadsQt) {
  // The executable does not link Qt ...
  const Outcome elf = shell(std::string("readelf -d '") + QINGLAN_CLI_PATH + "'");
  ASSERT_EQ(elf.code, 0);
  EXPECT_NE(elf.out.find("NEEDED"), std::string::npos);
  EXPECT_EQ(elf.out.find("Qt6"), std::string::npos) << elf.out;
  // ... and running, listing, describing and a batch without --pdf load none of it.
  run({"list"});
  run({"describe", "Form8"});
  run({"run", "Form8"});
  run({"run", "Form8", "--sheet"});
  std::ifstream maps("/proc/self/maps");
  const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  EXPECT_EQ(mapped.find("libQt6"), std::string::npos);
  EXPECT_EQ(mapped.find("qinglan-cli-pdf"), std::string::npos);
}

#ifdef QINGLAN_PDF_MODULE
TEST(CliSheet, PdfOfTheFootingHoldsTheWholeSheetWithItsFontsEmbedded) {
  ASSERT_TRUE(hasTool("pdftotext") && hasTool("pdffonts")) << "poppler-utils missing (scripts/install-deps)";
  const TempDir dir;
  const std::string pdf = dir.file("footing.pdf");
  const std::string before = today();
  const Outcome o = shell(std::string("'") + QINGLAN_CLI_PATH + "' run Form8 --sheet --pdf '" + pdf + "'");
  const std::string after = today();
  ASSERT_EQ(o.code, 0);
  const std::string sheet = sheetOfJson("Form8", {}, "Text15");
  EXPECT_EQ(o.out, sheet);  // --sheet still prints the sheet

  const Outcome text = shell("pdftotext -enc UTF-8 '" + pdf + "' -");
  ASSERT_EQ(text.code, 0);
  // One page: the caption and the date at the top, the page number at the foot, the
  // sheet between them, every character in order (the long formula line wrapped, not
  // cut); the marks come back as the sheet's own code points.
  std::vector<std::string> lines;
  for (const std::string& l : splitLines(text.out))
    if (withoutWhitespace(l) != "") lines.push_back(l);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "地基计算");
  EXPECT_TRUE(lines[1] == before || lines[1] == after) << lines[1];
  EXPECT_EQ(lines.back(), "第 1 页 共 1 页");
  std::string body;
  for (size_t i = 2; i + 1 < lines.size(); ++i) body += lines[i] + "\n";
  EXPECT_EQ(withoutWhitespace(body), withoutWhitespace(sheet));
  EXPECT_NE(body.find("γ=17.5kN/m\uE011，f1=270kPa"), std::string::npos);
  // The widest line, pkmax's, fits the page in a smaller size: one line, as in the sheet.
  EXPECT_NE(body.find("按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×755.00/(3×2×.783774841308594)=321.10 kPa\n"),
            std::string::npos)
      << body;

  const Outcome fonts = shell("pdffonts '" + pdf + "'");
  ASSERT_EQ(fonts.code, 0);
  const std::vector<std::string> rows = splitLines(fonts.out);
  ASSERT_GE(rows.size(), 4u);  // heading, rule, the CJK face and the marks face
  bool cjk = false, marks = false;
  for (size_t i = 2; i < rows.size(); ++i) {
    std::istringstream row(rows[i]);
    std::string name, type1, type2, encoding, emb;
    row >> name >> type1 >> type2 >> encoding >> emb;
    EXPECT_EQ(emb, "yes") << rows[i];
    cjk = cjk || name.find("WenQuanYi") != std::string::npos;
    marks = marks || name.find("QinglanMarks") != std::string::npos;
  }
  EXPECT_TRUE(cjk) << fonts.out;
  EXPECT_TRUE(marks) << fonts.out;
}

TEST(CliSheet, PdfThatCannotBeWrittenIsAnErrorAndNoFile) {
  const TempDir dir;
  const std::string pdf = dir.file("no-such-folder/footing.pdf");
  const Outcome o = shell(std::string("'") + QINGLAN_CLI_PATH + "' run Form8 --pdf '" + pdf + "' 2>&1");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.out.find("qinglan-cli: cannot write " + pdf), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("地基计算 (Form8)"), std::string::npos);  // nothing else printed
  std::ifstream f(pdf);
  EXPECT_FALSE(f.good());
}
#endif

}  // namespace
}  // namespace qinglan::cli
