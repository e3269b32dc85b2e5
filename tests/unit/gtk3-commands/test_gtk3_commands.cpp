/*
 * The ttk::theme::lumovex commands answered from GTK 3, run in a real Tcl
 * interpreter over a real GTK 3: each case is a script, the theme it runs
 * under, and the outcome expected, {code result errorcode}.
 *
 * Themes: Adwaita and its dark variant (GTK's built-in CSS, both ways GTK 3
 * chooses it: gtk-application-prefer-dark-theme and GTK_THEME), and
 * LumovexFixture (tests/fixtures/gtk3/themes), whose every colour is known
 * and distinct, so that a key read from the wrong CSS node shows.
 */
#include "lumoVex_Gtk3Commands.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <tcl.h>

#include <cstdlib>
#include <string>

bool InitTclStubs(Tcl_Interp *interp);  /* tclStubs.cpp */

namespace {

bool haveDisplay = false;

struct Outcome {
    std::string code, result, errorCode;
};

std::ostream &operator<<(std::ostream &out, const Outcome &o) {
    return out << "{" << o.code << " {" << o.result << "} {" << o.errorCode << "}}";
}

bool operator==(const Outcome &a, const Outcome &b) {
    return a.code == b.code && a.result == b.result && a.errorCode == b.errorCode;
}

/* One interpreter with the commands, its namespace path set so that the
 * cases name them briefly; ::fixtures is the fixture directory. */
Tcl_Interp *Interp() {
    static Tcl_Interp *interp = nullptr;
    if (interp == nullptr) {
        interp = Tcl_CreateInterp();
        if (!InitTclStubs(interp) || LumoVex_Gtk3CreateCommands(interp) != TCL_OK) {
            ADD_FAILURE() << "cannot create the commands: " << Tcl_GetStringResult(interp);
        }
        const char *fixtures = getenv("LUMOVEX_GTK3_FIXTURES");
        Tcl_SetVar(interp, "fixtures", fixtures ? fixtures : "", TCL_GLOBAL_ONLY);
        Tcl_Eval(interp, "namespace path {::ttk::theme::lumovex ::ttk::theme::lumovex::priv}");
    }
    return interp;
}

Outcome Evaluate(const std::string &script) {
    Tcl_Interp *interp = Interp();
    Tcl_Obj *body = Tcl_NewStringObj(script.c_str(), -1);
    Tcl_IncrRefCount(body);
    int code = Tcl_EvalObjEx(interp, body, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(body);
    Outcome outcome;
    outcome.code = code == TCL_OK ? "ok" : "error";
    outcome.result = Tcl_GetStringResult(interp);
    if (code == TCL_ERROR) {
        Tcl_Obj *options = Tcl_GetReturnOptions(interp, code);
        Tcl_Obj *key = Tcl_NewStringObj("-errorcode", -1), *value = nullptr;
        Tcl_IncrRefCount(options);
        Tcl_IncrRefCount(key);
        Tcl_DictObjGet(nullptr, options, key, &value);
        outcome.errorCode = value ? Tcl_GetString(value) : "";
        Tcl_DecrRefCount(key);
        Tcl_DecrRefCount(options);
    }
    Tcl_ResetResult(interp);
    return outcome;
}

/* How a case's theme is chosen. */
struct Theme {
    const char *label;
    const char *settingsName;  /* gtk-theme-name */
    bool preferDark;           /* gtk-application-prefer-dark-theme */
    const char *forced;        /* GTK_THEME, or null */
};

const Theme adwaita = {"Adwaita", "Adwaita", false, nullptr};
const Theme adwaitaDark = {"AdwaitaDark", "Adwaita", true, nullptr};
/* GTK_THEME wins over gtk-theme-name. */
const Theme forcedDark = {"ForcedAdwaitaDark", "LumovexFixture", false, "Adwaita:dark"};
const Theme fixture = {"Fixture", "LumovexFixture", false, nullptr};
/* GTK 3 cuts GTK_THEME at its last colon: the theme "Lumovex:Odd", dark. */
const Theme colonForced = {"ForcedColonName", "Adwaita", false, "Lumovex:Odd:dark"};
/* Dark preferred of a theme without a dark variant. */
const Theme fixtureDark = {"FixtureDark", "LumovexFixture", true, nullptr};

/*
 * GTK 3 reloads its theme when gtk-theme-name or the dark preference
 * changes; it reads GTK_THEME only then, so a theme of another name is
 * passed through first to make it look again.
 */
void UseTheme(const Theme &theme) {
    GtkSettings *settings = gtk_settings_get_default();
    if (theme.forced) {
        g_setenv("GTK_THEME", theme.forced, TRUE);
    } else {
        g_unsetenv("GTK_THEME");
    }
    g_object_set(settings, "gtk-theme-name", "HighContrast", NULL);
    g_object_set(settings, "gtk-theme-name", theme.settingsName,
                 "gtk-application-prefer-dark-theme", theme.preferDark ? TRUE : FALSE, NULL);
}

struct Case {
    const Theme *theme;
    const char *script;
    Outcome expected;
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.theme->label << ": " << c.script;
}

class Gtk3Commands : public ::testing::TestWithParam<Case> {};

TEST_P(Gtk3Commands, Outcome) {
    ASSERT_TRUE(haveDisplay) << "no display for GTK 3";
    UseTheme(*GetParam().theme);
    EXPECT_EQ(Evaluate(GetParam().script), GetParam().expected) << GetParam().script;
}

Outcome Ok(const char *result) {
    return {"ok", result, ""};
}

Outcome Error(const char *message, const char *errorCode) {
    return {"error", message, errorCode};
}

/* Colours in GDK's #rrrrggggbbbb, CSS's #rrggbb with each byte twice. */
const Case colourCases[] = {
    /* Adwaita: the window (one background in every state), entry, view;
     * not its .gtkstyle-fallback:hover (white), meant for transparent
     * colours alone. */
    {&adwaita, "currentThemeColour bg(NORMAL)", Ok("#f6f6f5f5f4f4")},
    {&adwaita, "currentThemeColour fg(NORMAL)", Ok("#2e2e34343636")},
    {&adwaita, "currentThemeColour bg(PRELIGHT)", Ok("#f6f6f5f5f4f4")},
    {&adwaita, "currentThemeColour bg(INSENSITIVE)", Ok("#f6f6f5f5f4f4")},
    {&adwaita, "currentThemeColour fg(INSENSITIVE)", Ok("#929295959595")},
    {&adwaita, "currentThemeColour bg(SELECTED)", Ok("#35358484e4e4")},
    {&adwaita, "currentThemeColour fg(SELECTED)", Ok("#ffffffffffff")},
    {&adwaita, "currentThemeColour base(NORMAL)", Ok("#ffffffffffff")},
    {&adwaita, "currentThemeColour text(NORMAL)", Ok("#000000000000")},
    {&adwaita, "currentThemeColour base(INSENSITIVE)", Ok("#fafaf9f9f8f8")},
    {&adwaita, "currentThemeColour base(SELECTED)", Ok("#35358484e4e4")},
    {&adwaita, "currentThemeColour base(ACTIVE)", Ok("#35358484e4e4")},
    {&adwaita, "currentThemeColour text(SELECTED)", Ok("#ffffffffffff")},
    {&adwaita, "currentThemeColour theme_selected_bg_color", Ok("#35358484e4e4")},
    /* GTK 2's name of the same colour */
    {&adwaita, "currentThemeColour selected_bg_color", Ok("#35358484e4e4")},
    {&adwaita, "currentThemeName", Ok("Adwaita")},
    {&adwaita, "frameThickness", Ok("1 1")},
    {&adwaita, "textEmbossed", Ok("0")},
    {&adwaita, "bgImageColour NORMAL", Ok("")},

    /* Adwaita's dark variant, chosen by the setting and by GTK_THEME. */
    {&adwaitaDark, "currentThemeColour bg(NORMAL)", Ok("#353535353535")},
    {&adwaitaDark, "currentThemeColour fg(NORMAL)", Ok("#eeeeeeeeecec")},
    {&adwaitaDark, "currentThemeColour base(NORMAL)", Ok("#2d2d2d2d2d2d")},
    {&adwaitaDark, "currentThemeColour text(NORMAL)", Ok("#ffffffffffff")},
    {&adwaitaDark, "currentThemeColour bg(SELECTED)", Ok("#151553539e9e")},
    {&adwaitaDark, "currentThemeColour bg(ACTIVE)", Ok("#353535353535")},
    /* GTK's shading of a grey: lightness times 1.3 and 0.7; mid between. */
    {&adwaitaDark, "currentThemeColour light(NORMAL)", Ok("#452b452b452b")},
    {&adwaitaDark, "currentThemeColour dark(NORMAL)", Ok("#253f253f253f")},
    {&adwaitaDark, "currentThemeColour mid(NORMAL)", Ok("#353535353535")},
    {&adwaitaDark, "currentThemeColour theme_bg_color", Ok("#353535353535")},
    {&adwaitaDark, "settingsProperty gtk-application-prefer-dark-theme boolean", Ok("1")},
    {&forcedDark, "currentThemeColour bg(NORMAL)", Ok("#353535353535")},
    {&forcedDark, "currentThemeName", Ok("Adwaita")},
    {&forcedDark, "settingsProperty gtk-theme-name", Ok("LumovexFixture")},
    {&colonForced, "currentThemeName", Ok("Lumovex:Odd")},

    /* the CSS GTK 3 loads for the theme it was asked for, and how it fell
     * back where it found none */
    {&forcedDark, "themeSource",
     Ok("name Adwaita variant dark file resource:///org/gtk/libgtk/theme/Adwaita/gtk-dark.css"
        " fallback {}")},
    {&colonForced, "themeSource",
     Ok("name Lumovex:Odd variant dark file resource:///org/gtk/libgtk/theme/Adwaita/gtk.css"
        " fallback default")},
    {&fixtureDark, "dict get [themeSource] fallback", Ok("variant")},
    {&fixtureDark, "file tail [dict get [themeSource] file]", Ok("gtk.css")},
    {&fixture, "lrange [themeSource] 0 3", Ok("name LumovexFixture variant {}")},

    /* The fixture: each key from its own node. */
    {&fixture, "currentThemeName", Ok("LumovexFixture")},
    {&fixture, "currentThemeColour bg(NORMAL)", Ok("#101020203030")},
    {&fixture, "currentThemeColour fg(NORMAL)", Ok("#f0f0e0e0d0d0")},
    {&fixture, "currentThemeColour bg(PRELIGHT)", Ok("#202030304040")},
    {&fixture, "currentThemeColour fg(PRELIGHT)", Ok("#f0f0e0e0d0d0")},
    {&fixture, "currentThemeColour bg(ACTIVE)", Ok("#303040405050")},
    /* half-transparent black over the window's #102030 */
    {&fixture, "currentThemeColour bg(INSENSITIVE)", Ok("#080810101818")},
    {&fixture, "currentThemeColour fg(INSENSITIVE)", Ok("#80809090a0a0")},
    {&fixture, "currentThemeColour bg(SELECTED)", Ok("#aaaa00005555")},
    {&fixture, "currentThemeColour fg(SELECTED)", Ok("#fefefdfdfcfc")},
    {&fixture, "currentThemeColour base(NORMAL)", Ok("#fafafbfbfcfc")},
    {&fixture, "currentThemeColour text(NORMAL)", Ok("#0a0a0b0b0c0c")},
    /* transparent: from the gtkstyle-fallback rule */
    {&fixture, "currentThemeColour base(PRELIGHT)", Ok("#121234345656")},
    /* GTK 2's ACTIVE field colours: a view's selection without the focus */
    {&fixture, "currentThemeColour base(ACTIVE)", Ok("#aaaa00005555")},
    {&fixture, "currentThemeColour text(ACTIVE)", Ok("#fefefdfdfcfc")},
    {&fixture, "currentThemeColour base(INSENSITIVE)", Ok("#e0e0e2e2e4e4")},
    /* half-transparent black text over its field, not over the window */
    {&fixture, "currentThemeColour text(INSENSITIVE)", Ok("#707071717272")},
    {&fixture, "currentThemeColour base(SELECTED)", Ok("#0000aaaa5555")},
    {&fixture, "currentThemeColour text(SELECTED)", Ok("#000000000101")},
    {&fixture, "currentThemeColour text_aa(NORMAL)", Ok("#828283838484")},
    /* labels in a widget's place */
    {&fixture, "currentThemeColour fg(NORMAL) GtkButton", Ok("#111122223333")},
    {&fixture, "currentThemeColour fg(NORMAL) GtkCheckButton", Ok("#f0f0e0e0d0d0")},
    {&fixture, "currentThemeColour fg(NORMAL) GtkNotebook", Ok("#010102020303")},
    /* GTK 2's ACTIVE tab is an unselected one */
    {&fixture, "currentThemeColour fg(ACTIVE) GtkNotebook", Ok("#0a0a0b0b0c0c")},
    {&fixture, "currentThemeColour bg(NORMAL) GtkButton", Ok("#101020203030")},
    /* named colours, GTK 2's names through GTK 3's theme_ ones */
    {&fixture, "currentThemeColour tooltip_bg_color", Ok("#ffffffff0000")},
    {&fixture, "currentThemeColour bg_color", Ok("#101020203030")},
    {&fixture, "currentThemeColourKeys",
     Ok("theme_fg_color theme_bg_color theme_selected_bg_color fg_color bg_color"
        " selected_bg_color tooltip_bg_color")},
    {&fixture, "currentThemeColour no_such_colour",
     Error("unknown colour \"no_such_colour\": must be a key such as bg(NORMAL) or a colour"
           " the GTK theme defines",
           "LUMOVEX LOOKUP COLOUR no_such_colour")},
    /* unique prefixes of the keys, as GTK 2's command takes them */
    {&fixture, "currentThemeColour bg(NORM", Ok("#101020203030")},
    {&fixture, "currentThemeColour bg(S", Ok("#aaaa00005555")},
    {&fixture, "currentThemeColour text_aa(N", Ok("#828283838484")},
    {&fixture, "currentThemeColour te",
     Error("unknown colour \"te\": must be a key such as bg(NORMAL) or a colour"
           " the GTK theme defines",
           "LUMOVEX LOOKUP COLOUR te")},
    {&fixture, "currentThemeColour bg(",
     Error("unknown colour \"bg(\": must be a key such as bg(NORMAL) or a colour"
           " the GTK theme defines",
           "LUMOVEX LOOKUP COLOUR bg(")},
    /* a colour name that is a prefix of no key is still a name */
    {&fixture, "currentThemeColour bg_color", Ok("#101020203030")},
    {&fixture, "currentThemeColour bg(HOVER)",
     Error("unknown colour \"bg(HOVER)\": must be a key such as bg(NORMAL) or a colour"
           " the GTK theme defines",
           "LUMOVEX LOOKUP COLOUR bg(HOVER)")},

    /* emboss, frame, background image */
    {&fixture, "textEmbossed", Ok("0")},
    {&fixture, "textEmbossed GtkButton", Ok("1")},
    /* a shadow up and right is no emboss */
    {&fixture, "textEmbossed GtkCheckButton", Ok("0")},
    {&fixture, "frameThickness", Ok("5 4")},
    {&fixture, "bgImageColour SELECTED", Ok("#ff0000")},
    {&fixture, "bgImageColour NORMAL", Ok("")},

    /* the tree view's selection with and without the focus, the page */
    {&fixture, "dict get [viewLook] base,SELECTED", Ok("#55aa00")},
    {&fixture, "dict get [viewLook] text,SELECTED", Ok("#010101")},
    {&fixture, "dict get [viewLook] base,ACTIVE", Ok("#aa0055")},
    {&fixture, "dict get [viewLook] text,ACTIVE", Ok("#fefdfc")},
    {&fixture, "dict get [viewLook] page", Ok("#0c0d0e")},
    {&fixture, "dict get [viewLook] vertical-separator", Ok("7")},
    {&adwaita, "dict get [viewLook] page", Ok("#ffffff")},
    {&adwaita, "dict get [viewLook] base,SELECTED", Ok("#3584e4")},
    {&adwaita, "lsort [dict keys [viewLook]]",
     Ok("base,ACTIVE base,SELECTED expander-size focus-line-width page text,ACTIVE"
        " text,SELECTED vertical-separator")},
};
INSTANTIATE_TEST_SUITE_P(Colours, Gtk3Commands, ::testing::ValuesIn(colourCases));

const Case propertyCases[] = {
    {&fixture, "settingsProperty gtk-theme-name", Ok("LumovexFixture")},
    {&fixture, "settingsProperty gtk-theme-name string", Ok("LumovexFixture")},
    {&fixture, "settingsProperty gtk-font-name", Ok("Lumovex Sans 11")},
    {&fixture, "settingsProperty gtk-xft-dpi integer", Ok("98304")},
    {&fixture, "settingsProperty gtk-xft-antialias integer", Ok("1")},
    {&fixture, "settingsProperty gtk-application-prefer-dark-theme boolean", Ok("0")},
    {&fixture, "settingsProperty gtk-enable-animations boolean", Ok("1")},
    /* enumerations read as their value names */
    {&fixture, "settingsProperty gtk-toolbar-style", Ok("GTK_TOOLBAR_TEXT")},
    {&fixture, "settingsProperty gtk-no-such-setting integer", Ok("0")},
    {&fixture, "settingsProperty gtk-no-such-setting", Ok("")},
    {&fixture, "settingsProperty gtk-theme-name integer",
     Error("cannot read property \"gtk-theme-name\" of type gchararray as integer",
           "LUMOVEX PROPERTY TYPE gtk-theme-name integer")},
    {&fixture, "settingsProperty gtk-xft-dpi float",
     Error("bad type \"float\": must be integer, boolean, or string",
           "LUMOVEX LOOKUP TYPE float")},
    {&fixture, "settingsProperty",
     Error("wrong # args: should be \"settingsProperty property ?integer|boolean|string?\"",
           "LUMOVEX WRONGARGS")},

    /* style properties from the theme's CSS, and GTK 2's that GTK 3 dropped */
    {&fixture, "widgetStyleProperty GtkNotebook text-handle-width integer", Ok("33")},
    {&adwaita, "widgetStyleProperty GtkNotebook text-handle-width integer", Ok("20")},
    {&fixture, "widgetStyleProperty GtkVScrollbar text-handle-width integer", Ok("33")},
    {&fixture, "widgetStyleProperty GtkVScrollbar min-slider-length integer", Ok("21")},
    {&fixture, "widgetStyleProperty GtkHScrollbar activate-slider boolean", Ok("0")},
    {&fixture, "widgetStyleProperty GtkNotebook tab-curvature integer", Ok("1")},
    /* object properties */
    {&fixture, "widgetProperty GtkNotebook tab-pos", Ok("GTK_POS_TOP")},
    {&fixture, "widgetProperty GtkNotebook show-tabs boolean", Ok("1")},
    {&fixture, "widgetProperty GtkVScrollbar orientation", Ok("GTK_ORIENTATION_VERTICAL")},
    {&fixture, "widgetProperty GtkHScrollbar orientation", Ok("GTK_ORIENTATION_HORIZONTAL")},
    {&fixture, "widgetProperty GtkNotebook no-such-property integer", Ok("0")},
    {&fixture, "widgetProperty GtkButton label",
     Error("bad widget \"GtkButton\": must be GtkHScrollbar, GtkVScrollbar, or GtkNotebook",
           "LUMOVEX LOOKUP WIDGET GtkButton")},
    {&fixture, "widgetStyleProperty GtkNotebook",
     Error("wrong # args: should be \"widgetStyleProperty widget property"
           " ?integer|boolean|string?\"",
           "LUMOVEX WRONGARGS")},
    {&fixture, "gtkEnum GtkPositionType 2", Ok("GTK_POS_TOP")},
    {&fixture, "gtkEnum GtkPositionType 4",
     Error("value \"4\" is out of range for GtkPositionType: must be 0 to 3",
           "LUMOVEX VALUE RANGE 4")},
};
INSTANTIATE_TEST_SUITE_P(Properties, Gtk3Commands, ::testing::ValuesIn(propertyCases));

const Case unsupportedCases[] = {
    {&fixture, "gtkDirectory theme",
     Error("gtkDirectory is not supported under GTK 3: GTK 3 reads no gtkrc files; a theme is"
           " CSS found by its name (settingsProperty gtk-theme-name), and an application's"
           " own CSS is given with setStyle -css FILE",
           "LUMOVEX GTK3 UNSUPPORTED gtkDirectory")},
    {&fixture, "gtk_method gtk_rc_reset_styles",
     Error("gtk_method is not supported under GTK 3: GTK 3 has no gtkrc styles to reparse or"
           " reset; it reloads the theme itself when gtk-theme-name changes",
           "LUMOVEX GTK3 UNSUPPORTED gtk_method")},
    {&fixture, "setStyle {style \"x\" {}}",
     Error("setStyle is not supported under GTK 3: GTK 3 reads no gtkrc styles; give CSS with"
           " setStyle -css FILE",
           "LUMOVEX GTK3 UNSUPPORTED setStyle")},
    {&fixture, "setStyle",
     Error("wrong # args: should be \"setStyle style | -css file\"", "LUMOVEX WRONGARGS")},
    /* CSS over the theme, and taken away again */
    {&fixture,
     "setStyle -css [file join $fixtures override.css]\n"
     "set over [currentThemeColour bg(NORMAL)]\n"
     "setStyle -css {}\n"
     "format {%s %s} $over [currentThemeColour bg(NORMAL)]",
     Ok("#00000000ffff #101020203030")},
    /* a second file replaces the first */
    {&fixture,
     "setStyle -css [file join $fixtures override.css]\n"
     "setStyle -css [file join $fixtures override-entry.css]\n"
     "set over [format {%s %s} [currentThemeColour bg(NORMAL)] [currentThemeColour base(NORMAL)]]\n"
     "setStyle -css {}\n"
     "set over",
     Ok("#101020203030 #0000ffff0000")},
    /* a file GTK refuses changes nothing */
    {&fixture,
     "list [catch {setStyle -css [file join $fixtures broken.css]} message options]"
     " [lrange [dict get $options -errorcode] 0 2] [currentThemeColour bg(NORMAL)]",
     Ok("1 {LUMOVEX CSS LOAD} #101020203030")},
    {&fixture, "catch {setStyle -css /no/such/file.css} message options\n"
               "dict get $options -errorcode",
     Ok("LUMOVEX CSS LOAD /no/such/file.css")},
};
INSTANTIATE_TEST_SUITE_P(Unsupported, Gtk3Commands, ::testing::ValuesIn(unsupportedCases));

const Case wrongArgumentCases[] = {
    {&fixture, "currentThemeColour",
     Error("wrong # args: should be \"currentThemeColour colour ?widget?\"", "LUMOVEX WRONGARGS")},
    {&fixture, "currentThemeColour fg(NORMAL) GtkEntry",
     Error("bad widget \"GtkEntry\": must be GtkButton, GtkCheckButton, GtkRadioButton,"
           " GtkToolButton, GtkNotebook, or GtkTreeView",
           "LUMOVEX LOOKUP WIDGET GtkEntry")},
    {&fixture, "currentThemeName extra",
     Error("wrong # args: should be \"currentThemeName\"", "LUMOVEX WRONGARGS")},
    {&fixture, "frameThickness 1",
     Error("wrong # args: should be \"frameThickness\"", "LUMOVEX WRONGARGS")},
    {&fixture, "textEmbossed GtkButton extra",
     Error("wrong # args: should be \"textEmbossed ?widget?\"", "LUMOVEX WRONGARGS")},
    {&fixture, "bgImageColour HOVER",
     Error("bad state \"HOVER\": must be NORMAL, ACTIVE, PRELIGHT, SELECTED, or INSENSITIVE",
           "LUMOVEX LOOKUP STATE HOVER")},
    {&fixture, "gtkEnum GtkPositionType x",
     Error("expected integer but got \"x\"", "LUMOVEX VALUE INTEGER x")},
};
INSTANTIATE_TEST_SUITE_P(WrongArguments, Gtk3Commands, ::testing::ValuesIn(wrongArgumentCases));

/* Without a display: the colour and widget commands fail as GTK 2's do
 * when GTK is unavailable, the settings read as empty. */
TEST(NoDisplay, CommandsAnswerWithoutGtk) {
    ASSERT_FALSE(haveDisplay) << "run with no DISPLAY";
    const struct {
        const char *script;
        Outcome expected;
    } cases[] = {
        {"currentThemeColour bg(NORMAL)",
         Error("GTK is not available in this interpreter", "LUMOVEX GTK UNAVAILABLE")},
        {"currentThemeColourKeys",
         Error("GTK is not available in this interpreter", "LUMOVEX GTK UNAVAILABLE")},
        {"widgetProperty GtkNotebook tab-pos",
         Error("GTK is not available in this interpreter", "LUMOVEX GTK UNAVAILABLE")},
        {"frameThickness",
         Error("GTK is not available in this interpreter", "LUMOVEX GTK UNAVAILABLE")},
        {"setStyle -css /tmp/x.css",
         Error("GTK is not available in this interpreter", "LUMOVEX GTK UNAVAILABLE")},
        {"settingsProperty gtk-theme-name", Ok("")},
        {"gtkEnum GtkPositionType 0", Ok("GTK_POS_LEFT")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Evaluate(c.script), c.expected) << c.script;
    }
}

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Tcl_FindExecutable(argv[0]);
    g_unsetenv("GTK_THEME");
    haveDisplay = gtk_init_check(&argc, &argv);
    if (haveDisplay) {
        /* Known settings, whatever the desktop would have said. */
        g_object_set(gtk_settings_get_default(), "gtk-font-name", "Lumovex Sans 11",
                     "gtk-xft-dpi", 98304, "gtk-xft-antialias", 1, "gtk-enable-animations",
                     TRUE, "gtk-toolbar-style", GTK_TOOLBAR_TEXT, NULL);
    }
    return RUN_ALL_TESTS();
}
