#!/usr/bin/env bash
# What `cmake --install` puts in place, as the Debian package holds it: both
# programs (and the command line's full program, which its `graph`, `po` and
# `run` become), the desktop entry, the MIME type, the icons and the
# AppStream metainfo, and the desktop and AppStream validators pass on them.
#   tests/packaging_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for f in bin/quillmark bin/quillmark-cli libexec/quillmark/quillmark-cli-full \
         share/applications/quillmark.desktop \
         share/mime/packages/quillmark.xml \
         share/icons/hicolor/scalable/apps/quillmark.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-tolmira-scenario.svg \
         share/metainfo/org.quillmark.Quillmark.metainfo.xml; do
  if [ ! -s "$prefix/$f" ]; then
    echo "not installed: $f" >&2
    status=1
  fi
done
# The installed command line finds its full program.
"$prefix/bin/quillmark-cli" new "$prefix/try.eex" >/dev/null || status=1
echo 'print(scenario.codes().length)' >"$prefix/try.js"
[ "$("$prefix/bin/quillmark-cli" run "$prefix/try.js" "$prefix/try.eex" --dry-run)" = 3 ] || { echo "run" >&2; status=1; }
desktop-file-validate "$prefix/share/applications/quillmark.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/org.quillmark.Quillmark.metainfo.xml" || status=1
# The metainfo names the desktop entry it describes, and the MIME type the
# entry opens is the one installed.
grep -q '<launchable type="desktop-id">quillmark.desktop</launchable>' \
  "$prefix/share/metainfo/org.quillmark.Quillmark.metainfo.xml" || { echo "metainfo launchable" >&2; status=1; }
mime=$(sed -n 's/^MimeType=\([^;]*\);.*/\1/p' "$prefix/share/applications/quillmark.desktop")
grep -q "type=\"$mime\"" "$prefix/share/mime/packages/quillmark.xml" || { echo "MIME type $mime" >&2; status=1; }
exit $status
