#!/usr/bin/env bash
# The Debian package of a build: builds it with CPack into a scratch folder, then checks
#  - its file list: both programs, the PDF module beside qinglan-cli, the desktop entry,
#    the hicolor icon, the AppStream metainfo and the man page;
#  - its dependencies: the Qt 6 runtime and the CJK font;
#  - the desktop entry (desktop-file-validate), the metainfo (appstreamcli validate),
#    the man page (man --warnings) and that they agree with each other and the package;
#  - the unpacked programs run: qinglan-cli through its /usr/bin link (with --pdf, which
#    loads the module from the private folder) and qinglan up to its first paint.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-deb desktop-file-validate appstreamcli man cpack; do
  command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/qinglan_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single qinglan_*.deb in $(ls "$work/out")"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[[ "$(basename "$deb")" == "qinglan_${version}_$(dpkg --print-architecture).deb" ]] || fail "file name $(basename "$deb")"

dpkg-deb -c "$deb" > "$work/contents"
awk '{print $6}' "$work/contents" > "$work/list"
for f in ./usr/bin/qinglan ./usr/bin/qinglan-cli ./usr/lib/qinglan/qinglan-cli ./usr/lib/qinglan/qinglan-cli-pdf.so \
         ./usr/share/applications/cn.qinglan.toolbox.desktop \
         ./usr/share/icons/hicolor/scalable/apps/qinglan.svg \
         ./usr/share/metainfo/cn.qinglan.toolbox.metainfo.xml \
         ./usr/share/man/man1/qinglan-cli.1.gz; do
  grep -qxF "$f" "$work/list" || fail "$f is not in the package"
done
grep -q -- '/usr/bin/qinglan-cli -> ../lib/qinglan/qinglan-cli$' "$work/contents" || fail "/usr/bin/qinglan-cli is not the link to the private folder"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-wqy-microhei; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/cn.qinglan.toolbox.desktop"
metainfo="$root/usr/share/metainfo/cn.qinglan.toolbox.metainfo.xml"
desktop-file-validate "$desktop" > "$work/dfv.log" 2>&1 || { cat "$work/dfv.log"; fail "desktop-file-validate"; }
# Hints only (the categories name two main ones on purpose): no error, no warning.
! grep -E ': (error|warning):' "$work/dfv.log" || fail "desktop-file-validate warns"
appstreamcli validate --no-net "$metainfo" > "$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli validate"; }
! grep -E '^[EW]:' "$work/as.log" || fail "appstreamcli warns"

grep -qxF 'Name=青岚工具箱' "$desktop" || fail "desktop Name"
grep -qxF 'Categories=Education;Science;Engineering;' "$desktop" || fail "desktop Categories"
grep -q '^GenericName=.*[^ -~]' "$desktop" || fail "desktop GenericName is not Chinese"
grep -q '^Comment=.*[^ -~]' "$desktop" || fail "desktop Comment is not Chinese"
exec_prog=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_prog" ] || fail "Exec=$exec_prog is not a program of the package"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no SVG in the package"
grep -q '<launchable type="desktop-id">cn.qinglan.toolbox.desktop</launchable>' "$metainfo" || fail "metainfo launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "icon is not SVG"

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/qinglan-cli.1.gz" > "$work/man.txt" 2> "$work/man.log" \
  || { cat "$work/man.log"; fail "man"; }
[ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "man page warnings"; }
for cmd in list describe run batch --json --sheet --pdf "click:" "type:" "leave:"; do
  grep -qF -- "$cmd" "$work/man.txt" || fail "the man page does not mention $cmd"
done

# The unpacked programs, from their installed places.
export LD_LIBRARY_PATH=
out=$("$root/usr/bin/qinglan-cli" run Form8 --pdf "$work/sheet.pdf")
[[ "$out" == *"地基计算 (Form8)"* ]] || fail "qinglan-cli run printed: $out"
[ "$(head -c 5 "$work/sheet.pdf")" = "%PDF-" ] || fail "qinglan-cli --pdf wrote no PDF from the private folder"
export QT_QPA_PLATFORM=offscreen QINGLAN_QUIT_AFTER_PAINT=1
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
timeout 60 "$root/usr/bin/qinglan" || fail "qinglan did not start and paint (exit $?)"
echo "package $(basename "$deb"): $(wc -l < "$work/list") entries, validated, programs run"
