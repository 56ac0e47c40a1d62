#!/usr/bin/env bash
# The dropped lathe list of the real window shows a planner's long lathe
# name whole: in the picture of the screen, the name's last dark pixel
# stands clear of the list's right border, which lies beyond the closed
# list's.
# Run under on-xvfb.sh. Usage: lathe-list.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
needs_command xwd x11-apps
enter_scratch_folder_of_program
printf '%s\n' "станок = 16К20Ф3-МОДЕРН1" "мощность = 11" "кпд = 0.75" "продольные подачи = 0.01-2.8" \
    "поперечные подачи = 0.005-1.4" "частоты вращения = 10-2000" > lathes.txt

start_on_new_page
input 145 39 55 8                 # drops the lathe list: 16Б16П, 16К20, 16К20Ф3-МОДЕРН1, 1Г340
sleep 0.5
xwd -root -silent > screen.xwd

# The list's top border runs from the combo's left under its field (21
# pixels); the long name is its third row of 13 pixels.
left=$((pageX + $(px 145)))
top=$((pageY + $(py 39) + 21))
closed=$(px 55)
python3 - screen.xwd "$left" "$top" "$closed" <<'PYTHON' || exit 1
import struct, sys
data = open(sys.argv[1], 'rb').read()
left, top, closed = (int(v) for v in sys.argv[2:5])
header = struct.unpack('>25I', data[:100])
size, width, height, order, bpp, stride, colours = header[0], header[4], header[5], header[7], header[11], header[12], header[19]
if bpp != 32:
    sys.exit('FAIL: a screen of %d bits a pixel' % bpp)
pixels = data[size + 12 * colours:]
def dark(x, y):
    b, g, r = pixels[y * stride + 4 * x:y * stride + 4 * x + 3] if order == 0 else pixels[y * stride + 4 * x + 1:y * stride + 4 * x + 4][::-1]
    return r + g + b < 3 * 96
right = left
while right + 1 < width and dark(right + 1, top):
    right += 1
if right - left + 1 <= closed:
    sys.exit('FAIL: the dropped list is %d pixels wide, as the closed list (%d)' % (right - left + 1, closed))
row = range(top + 1 + 2 * 13, top + 1 + 3 * 13)
text_end = max((x for x in range(left + 1, right) for y in row if dark(x, y)), default=left)
if text_end == left:
    sys.exit('FAIL: no name in the third row of the dropped list')
if right - text_end < 4:
    sys.exit('FAIL: the long name runs to the list border (text to x %d, border at %d)' % (text_end, right))
print('the dropped list is %d pixels wide (closed %d), the name ends %d pixels before its border' % (right - left + 1, closed, right - text_end))
PYTHON
echo "PASS: the dropped lathe list shows a long name whole"
