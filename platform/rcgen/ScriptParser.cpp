/*
 * Turns the script's token list into the resource model in one forward pass, without backtracking.
 * Statements reads an id and a type, then hands over to the body reader for that type, which takes
 * its tokens up to the closing END. The readers share one cursor, so each must leave it just after
 * its own statement for the next to start right. Numbers and style names resolve through the
 * macros gathered when the script was read, and the first thing that does not fit ends the parse
 * with an error.
 */
#include "ScriptParser.h"

#include "text/Cp1251.h"

#include <array>
#include <cctype>
#include <utility>

namespace rcgen {

namespace {

// Style names the headers define, or'ed together; unused places are null.
using StyleNames = std::array<const char*, 3>;

// Control statements: the class, the style a control of the kind keeps
// when the script gives its style, and the style it has when it gives none
// (as windres combines them).
struct ControlKeyword {
    const char* keyword;
    const char* className;
    // False for kinds whose statement starts with the id, with no text before it.
    bool hasText;
    StyleNames baseStyle;
    StyleNames defaultStyle;
};

// Styles are kept as names because their values come from the script's own headers; a name is
// looked up only when a control of its kind turns up. COMBOBOX has no base style, so a style given
// in the script must bring the box's kind with it.
const ControlKeyword controlKeywords[] = {
    {"LTEXT", "STATIC", true, {"SS_LEFT"}, {"SS_LEFT", "WS_GROUP"}},
    {"RTEXT", "STATIC", true, {"SS_RIGHT"}, {"SS_RIGHT", "WS_GROUP"}},
    {"CTEXT", "STATIC", true, {"SS_CENTER"}, {"SS_CENTER", "WS_GROUP"}},
    {"PUSHBUTTON", "BUTTON", true, {"BS_PUSHBUTTON", "WS_TABSTOP"}, {"BS_PUSHBUTTON", "WS_TABSTOP"}},
    {"DEFPUSHBUTTON", "BUTTON", true, {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}, {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}},
    {"GROUPBOX", "BUTTON", true, {"BS_GROUPBOX"}, {"BS_GROUPBOX"}},
    {"RADIOBUTTON", "BUTTON", true, {"BS_RADIOBUTTON"}, {"BS_RADIOBUTTON", "WS_TABSTOP"}},
    {"AUTORADIOBUTTON", "BUTTON", true, {"BS_AUTORADIOBUTTON"}, {"BS_AUTORADIOBUTTON", "WS_TABSTOP"}},
    {"CHECKBOX", "BUTTON", true, {"BS_CHECKBOX", "WS_TABSTOP"}, {"BS_CHECKBOX", "WS_TABSTOP"}},
    {"AUTOCHECKBOX", "BUTTON", true, {"BS_AUTOCHECKBOX", "WS_TABSTOP"}, {"BS_AUTOCHECKBOX", "WS_TABSTOP"}},
    {"EDITTEXT", "EDIT", false, {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}, {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}},
    {"COMBOBOX", "COMBOBOX", false, {}, {"CBS_SIMPLE", "WS_TABSTOP"}},
};

class Parser {
public:
    explicit Parser(const Script& script) : script_(script), tokens_(script.path, script.tokens) {}

    // Good for one call, since the model is moved out at the end. LANGUAGE is tested first because
    // it is the one statement here without an id in front.
    ResourceModel Statements()
    {
        while (!tokens_.AtEnd()) {
            if (tokens_.IsName("LANGUAGE")) {
                Language();
                continue;
            }
            // Kept before the id is read, so that an unsupported statement is reported where it
            // starts even if its type stands on a later line.
            int line = tokens_.Peek().line;
            long long id = Number();
            Token type = tokens_.Next();
            if (type.kind == Token::Number) {
                FileOfWindowsOwnResource();
            } else if (type.text == "VERSIONINFO") {
                SkipVersionBlock();
            } else if (type.text == "ICON" || type.text == "BITMAP") {
                SkipMemoryOptions();
                Token file = tokens_.Next();
                if (file.kind != Token::String) Fail(tokens_.File(), file.line, "expected a file name");
                Image image{id, ImageBytes(file)};
                (type.text == "ICON" ? model_.icons : model_.bitmaps).push_back(image);
            } else if (type.text == "MENU") {
                SkipMemoryOptions();
                Menu menu;
                menu.id = id;
                MenuBody(menu);
                model_.menus.push_back(menu);
            } else if (type.text == "DIALOG" || type.text == "DIALOGEX") {
                Dialog d;
                d.id = id;
                DialogBody(d, type.text == "DIALOGEX");
                model_.dialogs.push_back(d);
            } else {
                Fail(tokens_.File(), line, "unsupported resource statement '" + type.text + "'");
            }
        }
        return std::move(model_);
    }

private:
    // Borrowed, so the script must outlive the parser.
    const Script& script_;
    TokenCursor tokens_;
    // Menu bodies now open, counting the menu's own; back to zero between menus.
    int popupDepth_ = 0;
    ResourceModel model_;

    // A name the generator itself needs from the headers.
    long long Constant(const char* name) const
    {
        auto found = script_.macros.find(name);
        // The error falls on the token under the cursor, the place that needed the name, as a
        // missing definition has no line of its own.
        if (found == script_.macros.end()) tokens_.Error(std::string("the script's headers do not define ") + name);
        return found->second;
    }

    long long Constants(const StyleNames& names) const
    {
        // No names at all give 0, which adds nothing when or'ed in.
        long long v = 0;
        for (const char* name : names)
            if (name) v |= Constant(name);
        return v;
    }

    // An id, a place, a size: a number of the script.
    long long Number() { return Expression(tokens_, script_.macros); }
    // The qualifier is needed: inside the class the plain name finds this one-argument member and
    // hides the function it calls.
    long long Style(long long base) { return rcgen::Style(tokens_, script_.macros, base); }

    std::string Text()
    {
        Token t = tokens_.Next();
        // Reported with the token's own line, because the cursor has already moved past it.
        if (t.kind != Token::String) Fail(tokens_.File(), t.line, "expected a string, found '" + t.text + "'");
        std::string out;
        // Converting here means the model's texts need no further conversion. File names do not
        // come this way and stay as the script spells them.
        if (!Utf8ToCp1251(t.text, out)) Fail(tokens_.File(), t.line, "text is not UTF-8 or has a character Windows-1251 lacks");
        return out;
    }

    std::string ImageBytes(const Token& name)
    {
        std::string bytes;
        if (!ReadBesideScript(script_.path, name.text, bytes)) Fail(tokens_.File(), name.line, "cannot read '" + name.text + "'");
        return bytes;
    }

    void SkipMemoryOptions()
    {
        static const char* options[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"};
        // Passes over the list repeat until one finds nothing, so options may come in any order
        // and number. For PURE DISCARDABLE the first pass takes PURE, the second DISCARDABLE, and
        // the third ends the loop.
        for (bool again = true; again;) {
            again = false;
            for (const char* o : options)
                if (tokens_.IsName(o)) {
                    tokens_.Next();
                    again = true;
                }
        }
    }

    void Begin()
    {
        if (tokens_.IsName("BEGIN") || tokens_.IsPunct('{')) {
            tokens_.Next();
            return;
        }
        tokens_.Error("expected BEGIN, found '" + tokens_.Peek().text + "'");
    }

    // Only looks; the caller takes the token. Either closer ends either opener, so a block begun
    // with BEGIN may close with a brace.
    bool AtBlockEnd() const { return tokens_.IsName("END") || tokens_.IsPunct('}'); }

    // "LANGUAGE language, sublanguage", which changes nothing here.
    void Language()
    {
        tokens_.Next();
        // The values are dropped but still evaluated, so names used here must be defined.
        Number();
        tokens_.Expect(',');
        Number();
    }

    // A resource of a numbered type from a file (the application manifest,
    // type 24) is for Windows' loader alone: the layer has no use for it.
    void FileOfWindowsOwnResource()
    {
        // The file is not opened, so it may be absent without an error.
        SkipMemoryOptions();
        Token file = tokens_.Next();
        if (file.kind != Token::String) Fail(tokens_.File(), file.line, "expected a file name");
    }

    // The version block is for Windows' file properties alone: its fixed
    // statements up to BEGIN, then its blocks and values up to the END
    // that closes it.
    void SkipVersionBlock()
    {
        while (!tokens_.IsName("BEGIN") && !tokens_.IsPunct('{')) {
            if (tokens_.AtEnd()) tokens_.Error("missing BEGIN of a version block");
            tokens_.Next();
        }
        // The loop starts on the opening BEGIN, which lifts depth to 1 before the first test.
        // BEGIN BEGIN END END counts 1, 2, 1, 0 and stops just past the last END.
        int depth = 0;
        do {
            // Needed because the end token changes no depth and the loop would otherwise not
            // finish.
            if (tokens_.AtEnd()) tokens_.Error("missing END of a version block");
            if (tokens_.IsName("BEGIN") || tokens_.IsPunct('{')) {
                if (++depth > MaxNesting) tokens_.Error("nested too deeply");
            } else if (AtBlockEnd()) {
                --depth;
            }
            tokens_.Next();
        } while (depth > 0);
    }

    // Flags of a menu item or popup: GRAYED, INACTIVE and, for items, CHECKED.
    long long MenuOptions(bool item)
    {
        long long flags = 0;
        while (tokens_.Comma()) {
            Token option = tokens_.Next();
            // Flag names are looked up only when their option occurs, so a script without the
            // option need not define them.
            if (option.text == "GRAYED") flags |= Constant("MF_GRAYED");
            else if (option.text == "INACTIVE") flags |= Constant("MF_DISABLED");
            else if (item && option.text == "CHECKED") flags |= Constant("MF_CHECKED");
            else Fail(tokens_.File(), option.line, std::string("unsupported ") + (item ? "menu item" : "popup") + " option '" + option.text + "'");
        }
        return flags;
    }

    // Calls itself for popups and appends to the same flat list: a popup "A" holding an item "B"
    // leaves Popup A, Item B, EndPopup.
    void MenuBody(Menu& menu)
    {
        // Bounds the recursion, so that deep nesting ends in an error and not in an exhausted
        // stack.
        if (popupDepth_ >= MaxNesting) tokens_.Error("nested too deeply");
        ++popupDepth_;
        Begin();
        while (!AtBlockEnd()) {
            // Without this test the last branch would report 'end of file' as an unsupported menu
            // statement.
            if (tokens_.AtEnd()) tokens_.Error("missing END of a menu");
            if (tokens_.IsName("MENUITEM")) {
                tokens_.Next();
                // Tested before Text, which would refuse the bare name; a separator has neither id
                // nor options.
                if (tokens_.IsName("SEPARATOR")) {
                    tokens_.Next();
                    menu.entries.push_back({"Separator", "", 0, 0});
                    continue;
                }
                MenuEntry e{"Item", Text(), 0, 0};
                tokens_.Expect(',');
                e.id = Number();
                e.flags = MenuOptions(true);
                menu.entries.push_back(e);
            } else if (tokens_.IsName("POPUP")) {
                tokens_.Next();
                MenuEntry e{"Popup", Text(), 0, 0};
                e.flags = MenuOptions(false);
                // Has to be stored before the recursive call, or its entries would come ahead of
                // it.
                menu.entries.push_back(e);
                MenuBody(menu);
                menu.entries.push_back({"EndPopup", "", 0, 0});
            } else {
                tokens_.Error("unsupported menu statement '" + tokens_.Peek().text + "'");
            }
        }
        tokens_.Next();
        --popupDepth_;
    }

    // "x, y, cx, cy" of a dialog or a control.
    template <typename Placed>
    void Place(Placed& p)
    {
        p.x = Number();
        tokens_.Expect(',');
        p.y = Number();
        tokens_.Expect(',');
        p.cx = Number();
        tokens_.Expect(',');
        p.cy = Number();
    }

    Control DialogControl(bool extended)
    {
        Token keyword = tokens_.Next();
        Control c;
        // The starting style of every control. As it is passed to Style as the base, a script can
        // still hide a control with NOT WS_VISIBLE.
        long long always = Constants({"WS_CHILD", "WS_VISIBLE"});
        if (keyword.text == "CONTROL") {
            c.text = Text();
            tokens_.Expect(',');
            c.id = Number();
            tokens_.Expect(',');
            Token cls = tokens_.Next();
            std::string name = cls.text;
            // Class names match in any letter case and are stored in capitals, like those of the
            // keyword table. The cast matters because toupper is undefined for negative values.
            for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (name != "BUTTON" && name != "EDIT" && name != "STATIC" && name != "COMBOBOX")
                Fail(tokens_.File(), cls.line, "unsupported control class '" + cls.text + "'");
            c.className = name;
            tokens_.Expect(',');
            c.style = Style(always);
            tokens_.Expect(',');
            Place(c);
            // The trailing parts go by position: the extended style, then, in DIALOGEX only, a
            // number that is read and dropped.
            if (tokens_.Comma()) c.exStyle = Style(0);
            if (extended && tokens_.Comma()) Number();
            return c;
        }
        for (const ControlKeyword& kind : controlKeywords) {
            if (keyword.text != kind.keyword) continue;
            c.className = kind.className;
            if (kind.hasText) {
                c.text = Text();
                tokens_.Expect(',');
            }
            c.id = Number();
            tokens_.Expect(',');
            Place(c);
            // Stands when the script gives no style. An LTEXT then has WS_GROUP; once it gives
            // one, the next line starts over from SS_LEFT alone and WS_GROUP must be written out.
            // The default's names must be defined in both cases.
            c.style = always | Constants(kind.defaultStyle);
            if (tokens_.Comma()) c.style = Style(always | Constants(kind.baseStyle));
            if (tokens_.Comma()) c.exStyle = Style(0);
            if (extended && tokens_.Comma()) Number();
            return c;
        }
        Fail(tokens_.File(), keyword.line, "unsupported control statement '" + keyword.text + "'");
    }

    void DialogBody(Dialog& d, bool extended)
    {
        SkipMemoryOptions();
        Place(d);
        if (extended && tokens_.Comma()) Number();
        // Holds only without a STYLE line, which starts from 0 and replaces it whole.
        d.style = Constants({"WS_POPUP", "WS_BORDER", "WS_SYSMENU"});
        // These lines may come in any order or be absent; a repeated one overrides the earlier.
        for (;;) {
            if (tokens_.IsName("STYLE")) {
                tokens_.Next();
                d.style = Style(0);
            } else if (tokens_.IsName("EXSTYLE")) {
                tokens_.Next();
                d.exStyle = Style(0);
            } else if (tokens_.IsName("CAPTION")) {
                tokens_.Next();
                d.caption = Text();
            } else if (tokens_.IsName("FONT")) {
                tokens_.Next();
                d.fontSize = Number();
                tokens_.Expect(',');
                d.fontName = Text();
                while (tokens_.Comma()) Number();
            } else if (tokens_.IsName("LANGUAGE")) {
                Language();
            } else {
                break;
            }
        }
        // Done after the loop, since a STYLE line following FONT would otherwise wipe the bit.
        if (!d.fontName.empty()) d.style |= Constant("DS_SETFONT");
        Begin();
        while (!AtBlockEnd()) {
            if (tokens_.AtEnd()) tokens_.Error("missing END of a dialog");
            d.controls.push_back(DialogControl(extended));
        }
        tokens_.Next();
    }
};

}

ResourceModel ParseScript(const Script& script) { return Parser(script).Statements(); }

}
