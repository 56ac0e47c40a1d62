/*
 * Shows a two-line tip, a bold title above a text, in a popup that closes itself after five
 * seconds. The window is created on the first request and kept hidden between showings, so later
 * requests just move and reopen it.
 */
#include "RefusalTip.h"

#include "Painter.h"
#include "PlatformBackend.h"
#include "Title.h"
#include "text/Cp1251.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

namespace desktop {

class RefusalTip : public Fl_Menu_Window {
public:
    RefusalTip()
        : Fl_Menu_Window(1, 1), title(Cp1251ToUtf8(platform::RefusedCharacterTitle)),
          text(Cp1251ToUtf8(platform::RefusedCharacterText))
    {
        // Keeps the window manager from decorating the popup; it has to be set before the window
        // is first shown.
        set_override();
        end();
        copy_label(text.c_str());
    }

    void ShowAt(int x, int y)
    {
        // Drops the timer of an earlier showing, which would otherwise close this one too soon.
        Fl::remove_timeout(TimeUp, this);
        // TextWidth measures in the plain font, so 8 pixels are added for the bold title.
        int width = std::max(TextWidth(title) + 8, TextWidth(text)) + 2 * Margin;
        resize(x, y, width, 2 * ListItemHeight + 2 * Margin + 2);
        show();
        WriteOverrideTitle(*this, text.c_str());
        redraw();
        Fl::add_timeout(ShownSeconds, TimeUp, this);
    }

    void Dismiss()
    {
        Fl::remove_timeout(TimeUp, this);
        if (shown()) hide();
    }

protected:
    void draw() override
    {
        fl_color(fl_rgb_color(255, 255, 225));
        fl_rectf(0, 0, w(), h());
        fl_color(FL_BLACK);
        fl_rect(0, 0, w(), h());
        fl_font(dialogFont | FL_BOLD, DialogFontSize);
        fl_draw(title.c_str(), Margin, Margin + ListItemHeight - 3);
        fl_font(dialogFont, DialogFontSize);
        fl_draw(text.c_str(), Margin, Margin + 2 * ListItemHeight - 1);
    }

private:
    static constexpr int Margin = 6;
    static constexpr double ShownSeconds = 5;
    std::string title, text;   // UTF-8

    static void TimeUp(void* tip) { static_cast<RefusalTip*>(tip)->Dismiss(); }
};

static RefusalTip* refusalTip = nullptr;

void ShowRefusalTip(int x, int y)
{
    if (!refusalTip) refusalTip = new RefusalTip;
    refusalTip->ShowAt(x, y);
}

void DismissRefusalTip()
{
    if (refusalTip) refusalTip->Dismiss();
}

}
