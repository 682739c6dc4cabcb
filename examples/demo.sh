#!/usr/bin/env bash
# The demo: a data folder built from the JSON sources in examples/kitdat, its unit
# library in both stores, listed and checked, a base unit placed at two widths with
# its cut list, SVG drawings of every unit, and a kitchen job's parts, DXF drawings,
# labels and drawings; it ends with the command that serves the library on a page.
set -euo pipefail
tool=${1:?usage: demo.sh path/to/selfparam}
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/build/demo"
kitdat="$out/kitdat"
# The database store is an SQLite file reached through the project's ODBC driver
# list, which the tool finds by itself (no ODBCSYSINI needed).

run() {  # prints the command as a user types it, then runs it; paths relative to the checkout
    echo
    echo "\$ selfparam $*" | sed "s|$top/||g"
    "$tool" "$@" | sed "s|$top/||g"
}

rm -rf "$out"
mkdir -p "$kitdat" "$out/broken" "$out/mistakes"

echo "== the unit library from examples/kitdat/SelfParamUnit.lib.json"
run pack "$top/examples/kitdat/SelfParamUnit.lib.json" -o "$kitdat/SelfParamUnit.lib"
run lib list --kitdat "$kitdat"

echo
echo "== into the database store; from now on the module reads the database"
run lib convert SelfParamUnit.lib selfparamunit.mdb --kitdat "$kitdat"
run lib list --kitdat "$kitdat"
run lib check --strict --kitdat "$kitdat"

echo
echo "== the library as a folder of JSON files, one a unit, for review in git; a change"
echo "   to one board's formula in it, and the diff that names it with the records' verdict"
run lib export --kitdat "$kitdat" -o "$out/library"
sed -i 's|"W-2\*T-2"|"W-2*T-4"|' "$out/library/Base/Base.json"
run lib diff "$kitdat" "$out/library" || echo "(exit status $?)"

echo
echo "== a library with mistakes: lib check names each formula and word"
run pack "$top/examples/kitdat/broken/SelfParamUnit.lib.json" -o "$out/broken/SelfParamUnit.lib"
run lib check --kitdat "$out/broken" || echo "(exit status $?)"

echo
echo "== a library with a mistake of each kind: lib check names each, and warns of what"
echo "   evaluates but is almost surely wrong (--strict makes the warnings fail too)"
run pack "$top/examples/kitdat/mistakes/SelfParamUnit.lib.json" -o "$out/mistakes/SelfParamUnit.lib"
run lib check --strict --kitdat "$out/mistakes" || echo "(exit status $?)"

echo
echo "== the base unit at 600 x 560 x 720 and at 900 x 560 x 720"
echo "   (from 800 wide a middle side and two shelves replace the one shelf, and N, the"
echo "   number of doors, follows W through its formula 1+int(W/800))"
run unit show Base --size 600,560,720 --kitdat "$kitdat"
run unit show Base --size 900,560,720 --kitdat "$kitdat"
run unit cutlist Base --size 900,560,720 --kitdat "$kitdat"

echo
echo "== any parameter by its name: the base unit of 19 mm boards at 800 wide, and its"
echo "   parameters in order with their descriptions"
run unit cutlist Base/Base --set W=800 --set T=19 --kitdat "$kitdat"
run lib list --parameters --kitdat "$kitdat"

echo
echo "== the drawer unit: a door division holding a two-segment front"
echo
echo "\$ selfparam unit show Drawers --kitdat ${kitdat#$top/}   (its door division only)"
"$tool" unit show Drawers --kitdat "$kitdat" | sed -n '/^door division/,/^outline 1/p' | sed '$d'

echo
echo "== drawings"
run unit draw Base --size 600,560,720 --kitdat "$kitdat" -o "$out/base-600.svg"
run unit draw Base --size 900,560,720 --kitdat "$kitdat" -o "$out/base-900.svg"
run unit draw Wall --kitdat "$kitdat" -o "$out/wall.svg"
run unit draw Corner --kitdat "$kitdat" -o "$out/corner.svg"
run unit draw Drawers --kitdat "$kitdat" -o "$out/drawers.svg"

echo
echo "== a kitchen job (examples/kitchen.job.json): six unit lines and two parts added by"
echo "   hand; its parts merged with their materials, edge bands and uses, a DXF drawing of"
echo "   each distinct part, a label for every part instance, a drawing of every line and"
echo "   the cutting diagrams of its parts on the job's stock for a panel saw"
mkdir -p "$out/job"
job="$top/examples/kitchen.job.json"
run job parts "$job" --kitdat "$kitdat"
run job parts "$job" --kitdat "$kitdat" --json -o "$out/job/parts.json"
run job dxf "$job" --kitdat "$kitdat" -o "$out/job/dxf"
run job labels "$job" --kitdat "$kitdat" -o "$out/job/labels.pdf"
run job drawings "$job" --kitdat "$kitdat" -o "$out/job/drawings.pdf"
run job sheets "$job" --kitdat "$kitdat" -o "$out/job/sheets"

echo
echo "== a formula on its own"
run eval "max(W-2*T-2,100)" W=600 T=18

echo
echo "== a record as JSON: a dimension zone whose left side is a Chinese name, packed to"
echo "   its archive bytes and dumped back (a text that is no GBK keeps its bytes)"
cat > "$out/zone.json" <<'JSON'
{
  "class": "CDimZone",
  "codePage": 936,
  "fields": {"m_csLeft": "宽度", "m_csOperator": ">=", "m_csRight": {"bytes": "8120"}}
}
JSON
run pack "$out/zone.json" -o "$out/zone.bin"
echo "  archive bytes: $(od -An -tx1 "$out/zone.bin" | tr -s ' \n' ' ')"
run dump "$out/zone.bin" --class CDimZone

echo
echo "The files are in ${out#$top/}:"
(cd "$out" && find . -type f | sort | sed 's|^\./|  |')

echo
echo "To browse the demo library on a page (units, drawing, sizes, cut list, check),"
echo "serve it from the checkout and open the address it prints; Ctrl-C stops it:"
echo
echo "  ${tool#$top/} serve --kitdat ${kitdat#$top/}"
echo
echo "and the library with mistakes, beside it on a port of its own:"
echo
echo "  ${tool#$top/} serve --kitdat ${out#$top/}/broken --port 8081"
