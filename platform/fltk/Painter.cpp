// The classic Windows look of the controls the templates hold: 3-D edges,
// push and radio buttons, group boxes, statics, edits and drop-down lists.
#include "Painter.h"

#include "Images.h"
#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <map>
#include <vector>

namespace desktop {

// Stays plain Helvetica until LoadDialogFont switches it to a font number of its own, so text
// drawn or measured earlier has other widths.
Fl_Font dialogFont = FL_HELVETICA;

// LightColor has the same value as FaceColor, so the light line of an edge merges with the face
// around it and the other three colours make the relief.
const Fl_Color FaceColor = fl_rgb_color(212, 208, 200);
const Fl_Color HighlightColor = fl_rgb_color(255, 255, 255);
const Fl_Color LightColor = fl_rgb_color(212, 208, 200);
const Fl_Color ShadowColor = fl_rgb_color(128, 128, 128);
const Fl_Color DarkShadowColor = fl_rgb_color(64, 64, 64);
const Fl_Color SelectionColor = fl_rgb_color(10, 36, 106);
const Fl_Color GrayTextColor = fl_rgb_color(128, 128, 128);
const Fl_Color WindowColor = fl_rgb_color(255, 255, 255);

// PaintPushButton compares its button with this handle. Setting it draws nothing by itself; the
// change shows at the next paint.
static HWND pushedButton = nullptr;

void SetPushedButton(HWND button) { pushedButton = button; }

// FLTK reads the first character of a face name as its style: a space for plain, 'B' for bold.
// FL_BOLD is a bit added to the font number, so the bold face must sit at exactly dialogFont |
// FL_BOLD for callers to reach it.
void LoadDialogFont()
{
    dialogFont = FL_FREE_FONT;
    Fl::set_font(dialogFont, " DejaVu Sans Condensed");
    Fl::set_font(dialogFont | FL_BOLD, "BDejaVu Sans Condensed");
}

std::string TextOf(HWND window)
{
    int length = GetWindowTextLengthA(window);
    // One byte more than the length, because GetWindowTextA also writes a terminating null. The
    // resize below cuts the text to what was really copied, which is nothing on failure.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int got = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return Cp1251ToUtf8(text);
}

std::string ClassOf(HWND window)
{
    char name[64];
    int length = GetClassNameA(window, name, sizeof name);
    std::string upper(name, static_cast<std::size_t>(std::max(length, 0)));
    // Only ASCII letters are raised, which is enough for comparisons with names such as "BUTTON"
    // whatever case the class was registered in.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return upper;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }
DWORD ExStyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)); }

static void OffsetRect(RECT* r, int dx, int dy)
{
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
}

// Takes the screen rectangle and subtracts the screen position of root's client origin. A window
// at screen x 130 in a root whose client area starts at 100 gets left 30.
RECT PlaceInRoot(HWND window, HWND root)
{
    RECT place{};
    GetWindowRect(window, &place);
    POINT origin{0, 0};
    ClientToScreen(root, &origin);
    OffsetRect(&place, -origin.x, -origin.y);
    return place;
}

bool EnabledInTree(HWND window)
{
    // GetParent returns the owner for a window without WS_CHILD, so the walk stops after testing
    // the first such window. A disabled owner therefore does not count.
    for (HWND w = window; w; w = (StyleOf(w) & WS_CHILD) ? GetParent(w) : nullptr)
        if (!IsWindowEnabled(w)) return false;
    return true;
}

// Edges: two-pixel sunken and raised edges, one-pixel borders.
static void Line(Fl_Color color, int x1, int y1, int x2, int y2)
{
    fl_color(color);
    fl_line(x1, y1, x2, y2);
}

// The top and left lines stop one pixel short, so the top right and bottom left corners take the
// bottomRight colour. With w = 10 the top line covers x to x + 8 and the right line stands at x +
// 9.
static void Border(int x, int y, int w, int h, Fl_Color topLeft, Fl_Color bottomRight)
{
    Line(topLeft, x, y + h - 2, x, y);
    Line(topLeft, x, y, x + w - 2, y);
    Line(bottomRight, x + w - 1, y, x + w - 1, y + h - 1);
    Line(bottomRight, x, y + h - 1, x + w - 1, y + h - 1);
}

static void SunkenEdge(int x, int y, int w, int h)
{
    Border(x, y, w, h, ShadowColor, HighlightColor);
    Border(x + 1, y + 1, w - 2, h - 2, DarkShadowColor, LightColor);
}

static void RaisedEdge(int x, int y, int w, int h)
{
    Border(x, y, w, h, LightColor, DarkShadowColor);
    Border(x + 1, y + 1, w - 2, h - 2, HighlightColor, ShadowColor);
}

static void Shrink(RECT& r, int by)
{
    r.left += by;
    r.top += by;
    r.right -= by;
    r.bottom -= by;
}
static int Width(const RECT& r) { return r.right - r.left; }
static int Height(const RECT& r) { return r.bottom - r.top; }

// The non-client edges of a child window, outermost first; r becomes the
// client rectangle.
static void PaintFrame(RECT& r, DWORD style, DWORD exStyle)
{
    // This frame takes three pixels a side, two of edge and one of face colour, and replaces the
    // plain border when both styles are set. The client and static edges below are tested
    // separately and go inside whatever was drawn before.
    if (exStyle & WS_EX_DLGMODALFRAME) {
        RaisedEdge(r.left, r.top, Width(r), Height(r));
        Shrink(r, 2);
        fl_color(FaceColor);
        fl_rect(r.left, r.top, Width(r), Height(r));
        Shrink(r, 1);
    } else if (style & WS_BORDER) {
        fl_color(FL_BLACK);
        fl_rect(r.left, r.top, Width(r), Height(r));
        Shrink(r, 1);
    }
    if (exStyle & WS_EX_CLIENTEDGE) {
        SunkenEdge(r.left, r.top, Width(r), Height(r));
        Shrink(r, 2);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        Border(r.left, r.top, Width(r), Height(r), ShadowColor, HighlightColor);
        Shrink(r, 1);
    }
}

// Texts with '&' marks: the marked character is underlined, "&&" is '&'.
struct MarkedText {
    std::string text;
    // Stays npos when the text has no mark, which DrawLine takes as nothing to underline.
    std::size_t underlined = std::string::npos;   // byte offset
};

// Records the position in the stripped text, not in the source: "E&xit" gives "Exit" with 1. Later
// marks are removed too, but the first one keeps the underline.
static MarkedText StripMarks(const std::string& text, bool prefixes)
{
    MarkedText marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '&' at the very end has nothing to mark and stays in the text as an ordinary
        // character.
        if (prefixes && text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && marked.underlined == std::string::npos) marked.underlined = marked.text.size();
        }
        marked.text += text[i];
    }
    return marked;
}

// The bytes of the character at at (one for a malformed sequence).
static std::size_t Utf8Length(const std::string& text, std::size_t at)
{
    std::size_t next = at;
    return DecodeUtf8(text, next) < 0 ? 1 : next - at;
}

// The templates were laid out with Windows' "MS Sans Serif", a shade
// narrower than its stand-in: a line whose ink sticks out of its control by
// this much still counts as fitting, and statics may draw that far out.
enum { InkSlack = 2 };

// Tries the advance width first and measures the ink only when that is too wide. For a width of
// 100, an advance of 103 still fits if the ink ends at 102 or before.
static bool Fits(const std::string& line, int length, int width)
{
    if (fl_width(line.c_str(), length) <= width) return true;
    int dx = 0, dy = 0, w = 0, h = 0;
    fl_text_extents(line.c_str(), length, dx, dy, w, h);
    return dx + w <= width + InkSlack;
}

// Lines of text within width: breaks at '\n' and, when wrapping, between
// words, as DrawText with DT_WORDBREAK does.
static std::vector<std::string> BreakLines(const std::string& text, int width, bool wrap)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty text yields one empty line and
    // "a\n" yields "a" and an empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        while (wrap && !Fits(paragraph, static_cast<int>(paragraph.size()), width)) {
            // Tries the spaces from the last one backwards, so the line becomes the longest run of
            // words that fits.
            std::size_t cut = paragraph.rfind(' ');
            while (cut != std::string::npos && cut > 0 && !Fits(paragraph, static_cast<int>(cut), width))
                cut = paragraph.rfind(' ', cut - 1);
            // When no space leaves a fitting piece before it, the rest of the paragraph goes out
            // as a single line, even though it is too wide.
            if (cut == std::string::npos || cut == 0) break;
            lines.push_back(paragraph.substr(0, cut));
            // Exactly one space is dropped at a wrap, as one '\n' is at a hard break. DrawText
            // relies on this when it moves its offset by the line's size plus one.
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// fl_width and fl_text_extents measure in the current font, so this has to run before any
// measuring or drawing of dialog text; other painters may have left another font selected.
static void Font() { fl_font(dialogFont, DialogFontSize); }

int TextWidth(const std::string& utf8)
{
    Font();
    return static_cast<int>(fl_width(utf8.c_str()) + 0.5);
}

// One line at baseline y; the underline sits under the marked character.
static void DrawLine(const std::string& line, std::size_t underlined, int x, int baseline, Fl_Color color)
{
    fl_color(color);
    fl_draw(line.c_str(), static_cast<int>(line.size()), x, baseline);
    // Fails for npos and for a mark that lies on a later line, so the underline appears on the
    // marked line alone.
    if (underlined < line.size()) {
        // Measures the text before the mark to find where the underline starts, then the whole
        // UTF-8 character for its length, as a Cyrillic letter takes two bytes.
        int from = x + static_cast<int>(fl_width(line.c_str(), static_cast<int>(underlined)));
        int width = static_cast<int>(fl_width(line.c_str() + underlined, static_cast<int>(Utf8Length(line, underlined))));
        fl_line(from, baseline + 1, from + width - 1, baseline + 1);
    }
}

enum class Align { Left, Center, Right };

// Text in a rectangle, as a static or a button lays it out. Disabled text
// is embossed: white, then gray one pixel up and left.
static void DrawText(const std::string& text, const RECT& r, Align align, bool vcenter, bool wrap, bool prefixes,
                     bool enabled, Fl_Color color = FL_BLACK)
{
    // Must come before BreakLines, which decides the breaks by the width in the current font.
    Font();
    MarkedText marked = StripMarks(text, prefixes);
    std::vector<std::string> lines = BreakLines(marked.text, Width(r), wrap);
    int lineHeight = 13;
    int total = lineHeight * static_cast<int>(lines.size());
    // A single line in a 23 pixel high button starts (23 - 13) / 2 = 5 pixels down.
    int y = vcenter ? r.top + (Height(r) - total) / 2 : r.top;
    // The clip is wider by the same slack that Fits grants, or the ink of a line accepted as
    // fitting would be cut off.
    fl_push_clip(r.left, r.top, Width(r) + InkSlack, Height(r));
    // The byte position of the current line in the stripped text, used to turn the mark's position
    // into one within the line. In "ab\ncd" a mark at 4 becomes 4 - 3 = 1 on the second line.
    std::size_t offset = 0;
    for (const std::string& line : lines) {
        int width = static_cast<int>(fl_width(line.c_str()));
        int x = align == Align::Left ? r.left : align == Align::Center ? r.left + (Width(r) - width) / 2 : r.right - width;
        std::size_t underlined = marked.underlined >= offset ? marked.underlined - offset : std::string::npos;
        int baseline = y + lineHeight - 3;
        if (enabled) {
            DrawLine(line, underlined, x, baseline, color);
        } else {
            // The white copy goes first, so that the gray one covers it where they overlap and
            // only a lower right rim of white remains.
            DrawLine(line, underlined, x + 1, baseline + 1, HighlightColor);
            DrawLine(line, underlined, x, baseline, GrayTextColor);
        }
        offset += line.size() + 1;
        y += lineHeight;
    }
    fl_pop_clip();
}

static void FocusRect(int x, int y, int w, int h)
{
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(x, y, w, h);
    // The line style is global drawing state; without the reset, edges drawn afterwards would come
    // out dotted.
    fl_line_style(0);
}

static bool HasFocus(HWND window) { return GetFocus() == window; }

static void PaintPushButton(HWND button, RECT r, DWORD style, bool enabled)
{
    bool pushed = pushedButton == button;
    // A button with the focus gets the black default frame as well, whatever its type.
    bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON || (HasFocus(button));
    fl_color(FaceColor);
    fl_rectf(r.left, r.top, Width(r), Height(r));
    if (isDefault) {
        fl_color(FL_BLACK);
        fl_rect(r.left, r.top, Width(r), Height(r));
        // The black frame takes the outermost pixel, so the edge, the text and the focus rectangle
        // all move inwards by one.
        Shrink(r, 1);
    }
    if (pushed) {
        fl_color(ShadowColor);
        fl_rect(r.left, r.top, Width(r), Height(r));
    } else {
        RaisedEdge(r.left, r.top, Width(r), Height(r));
    }
    RECT text = r;
    // Only the copy is moved, so the text of a pushed button shifts down and right while its focus
    // rectangle stays put.
    if (pushed) OffsetRect(&text, 1, 1);
    DrawText(TextOf(button), text, Align::Center, true, false, true, enabled);
    if (HasFocus(button)) FocusRect(r.left + 3, r.top + 3, Width(r) - 6, Height(r) - 6);
}

// The round mark of a radio button, 12 pixels across.
static void PaintRadioMark(int x, int y, bool checked, bool flat, bool enabled)
{
    // The disc goes down first and the rings are drawn over its rim.
    fl_color(enabled ? WindowColor : FaceColor);
    fl_pie(x + 1, y + 1, 10, 10, 0, 360);
    if (flat) {
        fl_color(ShadowColor);
        fl_arc(x, y, 12, 12, 0, 360);
    } else {
        fl_color(ShadowColor);
        // Angles run counterclockwise from three o'clock, so 45 to 225 is the upper left half and
        // 225 to 405 the lower right. The colours follow SunkenEdge, which makes the ring look
        // sunken.
        fl_arc(x, y, 12, 12, 45, 225);
        fl_color(HighlightColor);
        fl_arc(x, y, 12, 12, 225, 405);
        fl_color(DarkShadowColor);
        fl_arc(x + 1, y + 1, 10, 10, 45, 225);
        fl_color(LightColor);
        fl_arc(x + 1, y + 1, 10, 10, 225, 405);
    }
    if (checked) {
        fl_color(enabled ? FL_BLACK : GrayTextColor);
        fl_pie(x + 4, y + 4, 4, 4, 0, 360);
    }
}

static void PaintRadioButton(HWND button, const RECT& r, DWORD style, bool enabled)
{
    fl_color(FaceColor);
    fl_rectf(r.left, r.top, Width(r), Height(r));
    bool checked = SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
    PaintRadioMark(r.left, r.top + (Height(r) - 12) / 2, checked, (style & BS_FLAT) != 0, enabled);
    // The text starts 16 pixels in: 12 for the mark and a gap of 4.
    RECT text{r.left + 16, r.top, r.right, r.bottom};
    DrawText(TextOf(button), text, Align::Left, true, false, true, enabled);
    if (HasFocus(button)) {
        Font();
        // Measured without the '&' marks, since they are not drawn; otherwise the focus rectangle
        // would be too long.
        int width = static_cast<int>(fl_width(StripMarks(TextOf(button), true).text.c_str()));
        // One pixel of room around the 13 pixel line makes the height 15. The width is capped so
        // that a long text does not push the rectangle out of the control.
        FocusRect(text.left - 1, r.top + (Height(r) - 13) / 2 - 1, std::min(width + 2, Width(text)), 15);
    }
}

static void PaintGroupBox(HWND box, const RECT& r, DWORD style, bool enabled)
{
    Font();
    MarkedText title = StripMarks(TextOf(box), true);
    // The 4 extra pixels leave 2 clear on either side of the title. Zero stands for no title, and
    // then the frame stays unbroken.
    int titleWidth = title.text.empty() ? 0 : static_cast<int>(fl_width(title.text.c_str())) + 4;
    // The frame's top line runs 6 pixels down, through the middle of the title's 13 pixel line.
    int top = r.top + 13 / 2;
    // An etched frame: shadow, with a highlight one pixel inside.
    fl_color(ShadowColor);
    fl_rect(r.left, top, Width(r) - 1, Height(r) - (top - r.top) - 1);
    fl_color(HighlightColor);
    fl_rect(r.left + 1, top + 1, Width(r) - 1, Height(r) - (top - r.top) - 1);
    if (titleWidth == 0) return;
    // BS_CENTER is made of the BS_LEFT and BS_RIGHT bits together, so the whole value is compared;
    // testing for a nonzero result would match either one alone.
    int x = (style & BS_CENTER) == BS_CENTER ? r.left + (Width(r) - titleWidth) / 2 : r.left + 8;
    fl_color(FaceColor);
    // Wipes the piece of frame behind the title, so it has to follow the frame and precede the
    // text.
    fl_rectf(x, r.top, titleWidth, 13);
    RECT text{x + 2, r.top, x + titleWidth, r.top + 13};
    DrawText(TextOf(box), text, Align::Left, false, false, true, enabled);
}

// The four stock icons of message boxes, 32 pixels across.
static void PaintBoxIcon(HWND iconStatic, const RECT& r)
{
    platform::MessageBoxInfo info;
    // The icon kind is taken from the parent message box, not from the static. Under any other
    // parent nothing is drawn.
    if (!platform::GetMessageBoxInfo(GetParent(iconStatic), info)) return;
    int x = r.left, y = r.top;
    fl_font(FL_HELVETICA_BOLD, 24);
    switch (info.type & MB_ICONMASK) {
    case MB_ICONERROR:
        fl_color(fl_rgb_color(128, 0, 0));
        // The dark disc is one pixel larger all round than the red one painted over it, which
        // leaves a rim. The triangle and the round balloon below get their outlines in the same
        // way.
        fl_pie(x + 1, y + 1, 30, 30, 0, 360);
        fl_color(fl_rgb_color(255, 0, 0));
        fl_pie(x + 2, y + 2, 28, 28, 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
        fl_line(x + 10, y + 10, x + 21, y + 21);
        fl_line(x + 21, y + 10, x + 10, y + 21);
        // Puts the thin solid line back, or the edges painted next would be 4 pixels thick.
        fl_line_style(0);
        break;
    case MB_ICONWARNING:
        fl_color(FL_BLACK);
        fl_polygon(x + 16, y + 1, x + 31, y + 29, x + 1, y + 29);
        fl_color(fl_rgb_color(255, 255, 0));
        fl_polygon(x + 16, y + 4, x + 28, y + 27, x + 4, y + 27);
        fl_color(FL_BLACK);
        fl_draw("!", x + 16 - static_cast<int>(fl_width("!")) / 2, y + 26);
        break;
    case MB_ICONQUESTION:
    case MB_ICONINFORMATION: {
        bool question = (info.type & MB_ICONMASK) == MB_ICONQUESTION;
        fl_color(ShadowColor);
        fl_pie(x + 1, y + 1, 30, 30, 0, 360);
        fl_color(FL_WHITE);
        fl_pie(x + 2, y + 2, 28, 28, 0, 360);
        fl_color(fl_rgb_color(0, 0, 255));
        const char* mark = question ? "?" : "i";
        fl_draw(mark, x + 16 - static_cast<int>(fl_width(mark)) / 2, y + 25);
        break;
    }
    default:
        break;
    }
}

static void PaintStatic(HWND control, const RECT& r, DWORD style, bool enabled)
{
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_ICON) {
        PaintBoxIcon(control, r);
        return;
    }
    Align align = type == SS_CENTER ? Align::Center : type == SS_RIGHT ? Align::Right : Align::Left;
    // Other types, such as SS_LEFTNOWORDWRAP, break at '\n' alone. SS_CENTERIMAGE switches
    // wrapping off as well and centres the text vertically.
    bool wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    bool vcenter = (style & SS_CENTERIMAGE) != 0;
    DrawText(TextOf(control), r, align, vcenter, wrap && !vcenter, !(style & SS_NOPREFIX), enabled);
}

// Where each edit's first character was last drawn, from the left of its
// rectangle: what the mouse points at.
static std::map<HWND, int> editTextLeft;

static void PaintEdit(HWND edit, const RECT& r, int outerLeft, DWORD style, bool enabled)
{
    fl_color(enabled && !(style & ES_READONLY) ? WindowColor : FaceColor);
    fl_rectf(r.left, r.top, Width(r), Height(r));
    std::string program(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    program.resize(static_cast<std::size_t>(std::max(0, GetWindowTextA(edit, program.data(), static_cast<int>(program.size())))));
    DWORD from = 0, to = 0;
    // The selection comes back as positions in the Windows-1251 text. The text is therefore split
    // first and its parts converted afterwards, since in UTF-8 a Cyrillic letter takes two bytes
    // and the positions would no longer match.
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    // substr throws when its start lies beyond the end, so both positions are held within the text
    // that was read.
    from = std::min<DWORD>(from, static_cast<DWORD>(program.size()));
    to = std::min<DWORD>(to, static_cast<DWORD>(program.size()));
    std::string before = Cp1251ToUtf8(program.substr(0, from));
    std::string selected = Cp1251ToUtf8(program.substr(from, to - from));
    std::string after = Cp1251ToUtf8(program.substr(to));

    Font();
    bool focused = HasFocus(edit);
    int left = r.left + 1, baseline = r.top + 1 + 13 - 3;
    // The caret is placed at the end of the selection.
    int caret = static_cast<int>(fl_width((before + selected).c_str()));
    // Shifts the text left just far enough. With a width of 100 and the caret at 130 the scroll is
    // 130 - 97 = 33, which puts the caret 98 pixels from the left edge.
    int scroll = std::max(0, caret - (Width(r) - 3));   // ES_AUTOHSCROLL keeps the caret in view
    int x = left - scroll;
    // Stored relative to the outer edge, before the frame was taken off, because EditCharacterAt
    // gets x from there. With a 2 pixel frame and no scroll it is 3; scrolled text can make it
    // negative.
    editTextLeft[edit] = x - outerLeft;
    fl_push_clip(r.left, r.top, Width(r), Height(r));
    Fl_Color textColor = enabled ? FL_BLACK : GrayTextColor;
    fl_color(textColor);
    fl_draw(before.c_str(), x, baseline);
    x += static_cast<int>(fl_width(before.c_str()));
    if (!selected.empty()) {
        int width = static_cast<int>(fl_width(selected.c_str()));
        // Without the focus the selection gets no bar and keeps the normal text colour.
        if (focused) {
            fl_color(SelectionColor);
            fl_rectf(x, r.top + 1, width, 13);
        }
        fl_color(focused ? FL_WHITE : textColor);
        fl_draw(selected.c_str(), x, baseline);
        x += width;
    }
    fl_color(textColor);
    fl_draw(after.c_str(), x, baseline);
    if (focused) {
        fl_color(FL_BLACK);
        fl_yxline(left - scroll + caret, r.top + 1, r.top + 13);
    }
    fl_pop_clip();
}

// Counts with the same BreakLines that DrawText uses, so the result agrees with what a wrapping
// static of this width shows. An empty line counts as one.
int WrappedLines(const std::string& line, int width)
{
    Font();
    return static_cast<int>(BreakLines(Cp1251ToUtf8(line), width, true).size());
}

int EditCharacterAt(HWND edit, int x)
{
    std::string program(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    program.resize(static_cast<std::size_t>(std::max(0, GetWindowTextA(edit, program.data(), static_cast<int>(program.size())))));
    auto drawn = editTextLeft.find(edit);
    // An edit that was not painted yet has no entry, and its text is taken to start at 0.
    int left = drawn == editTextLeft.end() ? 0 : drawn->second;
    Font();
    double before = 0;
    for (std::size_t i = 0; i < program.size(); ++i) {
        // Measures the whole prefix, as PaintEdit draws it, instead of adding up single
        // characters, whose rounding and spacing could drift from the drawn text.
        double after = fl_width(Cp1251ToUtf8(program.substr(0, i + 1)).c_str());
        // The middle of a character divides its two boundaries. With left 3 and a first character
        // 6 pixels wide, x = 5 gives 0 and x = 6 already gives 1.
        if (x < left + (before + after) / 2) return static_cast<int>(i);
        before = after;
    }
    return static_cast<int>(program.size());
}

// Windows may give the handle of a destroyed window to a new one, which would otherwise inherit
// the old text position.
void ForgetWindow(HWND window) { editTextLeft.erase(window); }

static std::string SelectedItem(HWND comboBox)
{
    LRESULT index = SendMessageA(comboBox, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers CB_ERR, which is negative, when nothing is selected; the field is then
    // drawn empty.
    if (index < 0) return "";
    LRESULT length = SendMessageA(comboBox, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return "";
    std::string item(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    return Cp1251ToUtf8(item);
}

static void PaintArrow(int x, int y, int w, int h, bool enabled)
{
    // The centre is lifted by one pixel because the triangle reaches 1 above it and 2 below.
    int cx = x + w / 2, cy = y + h / 2 - 1;
    auto triangle = [&](int dx, int dy, Fl_Color color) {
        fl_color(color);
        fl_polygon(cx - 3 + dx, cy - 1 + dy, cx + 3 + dx, cy - 1 + dy, cx + dx, cy + 2 + dy);
    };
    if (enabled) {
        triangle(0, 0, FL_BLACK);
    } else {
        triangle(1, 1, HighlightColor);
        triangle(0, 0, GrayTextColor);
    }
}

static void PaintComboBox(HWND comboBox, RECT r, bool enabled)
{
    SunkenEdge(r.left, r.top, Width(r), Height(r));
    Shrink(r, 2);
    bool dropped = SendMessageA(comboBox, CB_GETDROPPEDSTATE, 0, 0) != 0;
    fl_color(enabled ? WindowColor : FaceColor);
    fl_rectf(r.left, r.top, Width(r), Height(r));
    RECT button{r.right - ComboButtonWidth, r.top, r.right, r.bottom};
    fl_color(FaceColor);
    fl_rectf(button.left, button.top, Width(button), Height(button));
    if (dropped) {
        fl_color(ShadowColor);
        fl_rect(button.left, button.top, Width(button), Height(button));
        PaintArrow(button.left + 1, button.top + 1, Width(button), Height(button), enabled);
    } else {
        RaisedEdge(button.left, button.top, Width(button), Height(button));
        PaintArrow(button.left, button.top, Width(button), Height(button), enabled);
    }
    RECT field{r.left + 1, r.top + 1, button.left - 1, r.bottom - 1};
    // While the list is open the field loses its selection bar.
    bool focused = HasFocus(comboBox) && !dropped;
    if (focused) {
        fl_color(SelectionColor);
        fl_rectf(field.left, field.top, Width(field), Height(field));
        FocusRect(field.left, field.top, Width(field), Height(field));
    }
    RECT text{field.left + 2, field.top, field.right - 1, field.bottom};
    // Marks are not interpreted here, so a '&' in an item is shown as it is.
    DrawText(SelectedItem(comboBox), text, Align::Left, true, false, false, enabled, focused ? FL_WHITE : FL_BLACK);
}

static std::string ItemText(HWND comboBox, int index)
{
    LRESULT length = SendMessageA(comboBox, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::string item(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessageA(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    return Cp1251ToUtf8(item);
}

// The scroll bar of a list: arrow buttons at both ends, the thumb between.
static void PaintScrollBar(int x, int y, int w, int h, int first, int rows, int count)
{
    fl_color(fl_rgb_color(236, 233, 216));
    fl_rectf(x, y, w, h);
    // Both arrow buttons are squares as wide as the bar, one at the top and one ending at the
    // bottom.
    for (int top : {y, y + h - w}) {
        fl_color(FaceColor);
        fl_rectf(x, top, w, w);
        RaisedEdge(x, top, w, w);
    }
    int cx = x + w / 2;
    fl_color(FL_BLACK);
    fl_polygon(cx - 3, y + w / 2 + 1, cx + 3, y + w / 2 + 1, cx, y + w / 2 - 2);
    fl_polygon(cx - 3, y + h - w / 2 - 2, cx + 3, y + h - w / 2 - 2, cx, y + h - w / 2 + 1);
    int track = h - 2 * w;
    // The thumb's share of the track is that of the visible rows, but at least 8 pixels. With h =
    // 130, w = 16, 10 rows of 40: track 98, thumb 24. The count must not be zero; the caller
    // paints a bar only when count exceeds rows.
    int thumb = std::max(8, track * rows / count);
    // Spreads the free track over the possible first rows. In the same example first = 15 gives 74
    // * 15 / 30 = 37, and the last position, 30, gives 74, so the thumb touches the lower arrow.
    int at = y + w + (count > rows ? (track - thumb) * first / (count - rows) : 0);
    fl_color(FaceColor);
    fl_rectf(x, at, w, thumb);
    RaisedEdge(x, at, w, thumb);
}

void PaintDroppedList(HWND comboBox, int x, int y, int width, int height, int first, int highlighted)
{
    fl_color(WindowColor);
    fl_rectf(x, y, width, height);
    fl_color(FL_BLACK);
    fl_rect(x, y, width, height);
    int count = static_cast<int>(SendMessageA(comboBox, CB_GETCOUNT, 0, 0));
    // Two pixels of the height belong to the black frame; 132 pixels hold 130 / 13 = 10 rows.
    int rows = (height - 2) / ListItemHeight;
    int right = x + width - 1;
    if (count > rows) {
        right -= ScrollBarWidth;
        PaintScrollBar(right, y + 1, ScrollBarWidth, height - 2, first, rows, count);
    }
    // Item numbers start at first, which must not be negative, and stop at the end of the list or
    // of the visible rows.
    for (int i = first; i < count && i < first + rows; ++i) {
        int top = y + 1 + (i - first) * ListItemHeight;
        RECT row{x + 1, top, right, top + ListItemHeight};
        if (i == highlighted) {
            fl_color(SelectionColor);
            fl_rectf(row.left, row.top, Width(row), Height(row));
        }
        RECT text{row.left + 2, row.top, row.right, row.bottom};
        DrawText(ItemText(comboBox, i), text, Align::Left, true, false, false, true, i == highlighted ? FL_WHITE : FL_BLACK);
    }
}

// Declared ahead because PaintWindow and PaintChildren call each other to descend the tree.
static void PaintWindow(HWND window, HWND root, int x, int y);

static void PaintChildren(HWND parent, HWND root, int x, int y)
{
    // GetWindow runs from the topmost sibling down, so the handles are gathered first to be walked
    // backwards.
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
    // The first child is on top: paint from the last.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (StyleOf(*it) & WS_VISIBLE) PaintWindow(*it, root, x, y);
}

static void PaintWindow(HWND window, HWND root, int x, int y)
{
    RECT r = PlaceInRoot(window, root);
    // From root's client coordinates to those of the drawing surface.
    OffsetRect(&r, x, y);
    DWORD style = StyleOf(window), exStyle = ExStyleOf(window);
    std::string className = ClassOf(window);
    // Drawn by its own state: a disabled dialog or owner (under a message
    // box) takes no input but does not gray its controls.
    bool enabled = IsWindowEnabled(window) != 0;
    // Kept before the frame shrinks r, for the text position that PaintEdit records.
    int outerLeft = r.left;
    // FLTK intersects nested clips, so a child cannot draw outside its parents. Statics get the
    // slack here too, or this clip would undo the one in DrawText.
    fl_push_clip(r.left, r.top, Width(r) + (className == "STATIC" ? InkSlack : 0), Height(r));
    // A combo box is painted whole from its own state; its child windows are not visited.
    if (className == "COMBOBOX") {
        PaintComboBox(window, r, enabled);
    } else {
        if (className == "EDIT" && (style & WS_BORDER) && !(exStyle & WS_EX_CLIENTEDGE)) {
            // Dialogs give bordered edits the sunken 3-D edge.
            SunkenEdge(r.left, r.top, Width(r), Height(r));
            Shrink(r, 2);
        } else {
            PaintFrame(r, style, exStyle);
        }
        if (className == "#32770" || className == "STATIC") {
            fl_color(FaceColor);
            fl_rectf(r.left, r.top, Width(r), Height(r));
        }
        if (className == "STATIC") PaintStatic(window, r, style, enabled);
        else if (className == "EDIT") PaintEdit(window, r, outerLeft, style, enabled);
        else if (className == "BUTTON") {
            DWORD type = style & BS_TYPEMASK;
            if (type == BS_GROUPBOX) PaintGroupBox(window, r, style, enabled);
            else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) PaintRadioButton(window, r, style, enabled);
            else PaintPushButton(window, r, style, enabled);
        }
        // Children follow their parent's background and content, which would otherwise cover them.
        PaintChildren(window, root, x, y);
    }
    fl_pop_clip();
}

// Root itself does not pass through PaintWindow: it gets a background here but no frame.
void PaintClientArea(HWND root, int x, int y, int width, int height)
{
    bool dialog = ClassOf(root) == "#32770";
    fl_color(dialog ? FaceColor : WindowColor);
    fl_rectf(x, y, width, height);
    fl_push_clip(x, y, width, height);
    PaintChildren(root, root, x, y);
    fl_pop_clip();
}

static bool PassesMouseOn(HWND window)
{
    std::string className = ClassOf(window);
    return className == "STATIC" || (className == "BUTTON" && (StyleOf(window) & BS_TYPEMASK) == BS_GROUPBOX);
}

static HWND ChildAt(HWND parent, HWND root, int x, int y)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(StyleOf(child) & WS_VISIBLE)) continue;
        RECT r = PlaceInRoot(child, root);
        // The right and bottom edges are outside, so two windows side by side do not both claim
        // the shared coordinate.
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        if (HWND inner = ChildAt(child, root, x, y)) return inner;
        // A static or group box is skipped and the search goes on among the siblings below it.
        // This is how a radio button lying under a group box in the order still gets the mouse.
        if (!PassesMouseOn(child)) return child;
    }
    return nullptr;
}

// Disabled windows are found as well; EnabledInTree is the separate test for that.
HWND WindowAt(HWND root, int x, int y)
{
    // A point inside a dialog but on none of its controls goes to the dialog.
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(StyleOf(child) & WS_VISIBLE)) continue;
        RECT r = PlaceInRoot(child, root);
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        if (HWND inner = ChildAt(child, root, x, y)) return inner;
        return child;
    }
    return root;
}

}
