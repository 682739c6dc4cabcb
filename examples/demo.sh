#!/usr/bin/env bash
# The demo: a few cabinet formulas through the tool.
set -euo pipefail
tool=${1:?usage: demo.sh path/to/selfparam}

# A base cabinet 600 wide, 560 deep, 720 high, of 18 mm boards.
cabinet=(W=600 D=560 H=720 T=18)

show() {  # show WHAT FORMULA: prints the formula and its value over the cabinet
    printf '%-34s %-26s = %s\n' "$1" "$2" "$("$tool" eval "$2" "${cabinet[@]}")"
}

echo "cabinet: ${cabinet[*]}"
show "side panel height" "H-T"
show "bottom width between the sides" "W-2*T"
show "shelf width (at least 100)" "max(W-2*T-2,100)"
show "shelf depth behind a 20 mm inset" "D-20"
show "angled end panel, cut at 60 deg" "D/sin(60)"
show "side panel diagonal (squareness)" "sqrt(D*D+(H-T)*(H-T))"

echo
echo "one formula per line on standard input: H-T, W/2 and W+X (there is no X):"
printf 'H-T\nW/2\nW+X\n' | "$tool" eval - "${cabinet[@]}" 2>&1 | sed 's/^/  /' || echo "  exit status 1: a formula was rejected"

echo
echo "a record as JSON: a dimension zone whose left side is a Chinese name, packed to"
echo "its archive bytes and dumped back (a text that is no GBK keeps its bytes):"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/zone.json" <<'JSON'
{
  "class": "CDimZone",
  "codePage": 936,
  "fields": {"m_csLeft": "宽度", "m_csOperator": ">=", "m_csRight": {"bytes": "8120"}}
}
JSON
"$tool" pack "$work/zone.json" -o "$work/zone.bin"
echo "  archive bytes: $(od -An -tx1 "$work/zone.bin" | tr -s ' \n' ' ')"
"$tool" dump "$work/zone.bin" --class CDimZone | sed 's/^/  /'
