#!/bin/sh
# Writes one PNG showing every catalogued picture at natural size with its name, pixel
# size and format, in catalogue order. Usage: tools/artgen/contact_sheet.sh OUTPUT.png
# Needs ImageMagick. Reads the pictures from assets/ next to this script's repository.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 OUTPUT.png" >&2; exit 2; }
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
sheet_width=1500
n=0
# PictureRow{"name", "file", PictureFormat::Format, width, height}
grep -o 'PictureRow{"[^}]*}' "$root/assets/picture_table.h" |
  sed 's/PictureRow{"\([^"]*\)", "\([^"]*\)", PictureFormat::\([A-Za-z]*\), \([0-9]*\), \([0-9]*\)}/\1 \2 \3 \4 \5/' >"$work/list"
while read -r name file format width height; do
  n=$((n + 1))
  src="$root/assets/$file"
  # The icon shows its largest 256-colour image.
  [ "$format" = Ico ] && src="$src[3]"
  tile=$(printf '%s/tile%03d.png' "$work" "$n")
  convert "$src" -bordercolor '#3a3a46' -border 1 \
    \( -background '#15151c' -fill '#e8e8f0' -font "$font" -pointsize 11 \
       label:"$name\n${width}x${height} $(echo "$format" | tr a-z A-Z)" \) \
    -background '#15151c' -gravity center -append -bordercolor '#15151c' -border 8 "$tile"
done <"$work/list"

# Pack the tiles into rows no wider than the sheet, top-aligned.
row=0
row_width=0
set --
flush() {
  [ $# -gt 0 ] || return 0
  row=$((row + 1))
  convert -background '#15151c' -gravity north "$@" +append "$(printf '%s/row%03d.png' "$work" "$row")"
}
for tile in "$work"/tile*.png; do
  w=$(identify -format '%w' "$tile")
  if [ $((row_width + w)) -gt $sheet_width ] && [ $# -gt 0 ]; then
    flush "$@"
    set --
    row_width=0
  fi
  set -- "$@" "$tile"
  row_width=$((row_width + w))
done
flush "$@"
convert -background "#15151c" "$work"/row*.png -append +repage -depth 8 "$out"
echo "wrote $out ($n pictures)"
