/*
 * lumoVex_PangoText.cpp --
 *   The "text" and "label" elements: Ttk's label semantics (ttkLabel.c's
 *   options and placement), with the text laid out and drawn by Pango in
 *   the Pango context of the toolkit's labels (the hook's), so that its
 *   font options and resolution are GTK's own (gtk-xft-antialias,
 *   -hinting, -hintstyle, -rgba, -dpi) and kerning and glyph positions
 *   equal a GtkLabel's.  Ttk finds "Button.label", "Notebook.label",
 *   "Treeheading.text", "Treeitem.text" ... here by stripping the
 *   prefixes.
 *
 *   The text is drawn by cairo over Tk's own X connection, into the
 *   drawable Ttk hands the element: nothing crosses to the toolkit's
 *   connection, so no ordering between the two connections is needed.
 *
 *   Whatever Pango cannot stand in for is drawn as Ttk draws it, with Tk's
 *   text layout: a Tk font whose family fontconfig does not give Pango, a
 *   string that is not valid UTF-8 (Tcl 8.6 keeps NUL and characters
 *   beyond the BMP in its own encoding), a visual cairo cannot draw on,
 *   and every text while the hook has no context (the toolkit down or
 *   gone).  Images are Tk's (Tk_RedrawImage).
 */
#include "lumoVex_PangoText.h"

#include <cairo-xlib.h>
#include <pango/pangocairo.h>

#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>
#include <list>
#include <string>
#include <unordered_map>

/* ---------------------------------------------------------------------
 * Tk fonts as Pango font descriptions.
 * --------------------------------------------------------------------- */

struct TextFont {
    PangoFontDescription *description; /* null: Pango has no equivalent */
    PangoAttrList *decorations;        /* the font's underline and overstrike */
};

/* Whole caches are dropped when they reach these counts: a redraw needs a
 * few fonts and, at most, the cells of one screenful of tree view. */
enum { FONT_CACHE_LIMIT = 64, LAYOUT_CACHE_LIMIT = 1024 };

static void AppendNumber(std::string &key, long number) {
    char digits[24];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof(digits), number);
    key.append(digits, end.ptr);
}

/* Named fonts can be configured again: Tk then loads a new font under the
 * same name, with a new font id. */
static void AppendFontKey(std::string &key, Tk_Font tkfont) {
    key += Tk_NameOfFont(tkfont);
    key += '\n';
    AppendNumber(key, (long)Tk_FontId(tkfont));
}

static std::string FontKey(Tk_Font tkfont) {
    std::string key;
    AppendFontKey(key, tkfont);
    return key;
}

/* `font configure` answers for named fonts with the size as asked (points,
 * or negative pixels), `font actual` for any font with what Tk loaded. */
static Tcl_Obj *FontQuery(Tcl_Interp *interp, Tk_Window tkwin, const char *subcommand,
                          Tk_Font tkfont) {
    Tcl_Obj *command = Tcl_NewListObj(0, NULL);
    Tcl_IncrRefCount(command);
    const char *words[] = {"font", subcommand, Tk_NameOfFont(tkfont)};
    for (const char *word : words) {
        Tcl_ListObjAppendElement(NULL, command, Tcl_NewStringObj(word, -1));
    }
    if (strcmp(subcommand, "actual") == 0) {
        Tcl_ListObjAppendElement(NULL, command, Tcl_NewStringObj("-displayof", -1));
        Tcl_ListObjAppendElement(NULL, command, Tcl_NewStringObj(Tk_PathName(tkwin), -1));
    }
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_Obj *answer = NULL;
    if (Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL) == TCL_OK) {
        answer = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(answer);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_DecrRefCount(command);
    return answer;
}

static Tcl_Obj *DictValue(Tcl_Obj *dict, const char *key) {
    Tcl_Obj *keyObj = Tcl_NewStringObj(key, -1);
    Tcl_Obj *value = NULL;
    Tcl_IncrRefCount(keyObj);
    if (dict) {
        Tcl_DictObjGet(NULL, dict, keyObj, &value);
    }
    Tcl_DecrRefCount(keyObj);
    return value;
}

static const char *DictString(Tcl_Obj *dict, const char *key) {
    Tcl_Obj *value = DictValue(dict, key);
    return value ? Tcl_GetString(value) : "";
}

static int DictInt(Tcl_Obj *dict, const char *key) {
    Tcl_Obj *value = DictValue(dict, key);
    int number = 0;
    if (value && Tcl_GetIntFromObj(NULL, value, &number) != TCL_OK) {
        number = 0;
    }
    return number;
}

/* A description in the "family size style..." form gives its size exactly;
 * `font actual` rounds it to whole points. */
static int DescribedSize(Tk_Font tkfont) {
    Tcl_Obj *spec = Tcl_NewStringObj(Tk_NameOfFont(tkfont), -1);
    Tcl_IncrRefCount(spec);
    Tcl_Size count = 0;
    Tcl_Obj **words = NULL;
    int size = 0;
    if (Tcl_ListObjGetElements(NULL, spec, &count, &words) == TCL_OK && count >= 2) {
        if (Tcl_GetString(words[0])[0] == '-') {
            for (Tcl_Size i = 0; i + 1 < count; i += 2) {
                if (strcmp(Tcl_GetString(words[i]), "-size") == 0) {
                    Tcl_GetIntFromObj(NULL, words[i + 1], &size);
                }
            }
        } else if (Tcl_GetIntFromObj(NULL, words[1], &size) != TCL_OK) {
            size = 0;
        }
    }
    Tcl_DecrRefCount(spec);
    return size;
}

/* Tk turns points into pixels with the screen's size in millimetres, which
 * [tk scaling] sets. */
static double TkPixelSize(Tk_Window tkwin, int size) {
    if (size < 0) {
        return -size;
    }
    Screen *screen = Tk_Screen(tkwin);
    return size * 25.4 / 72.0 * WidthOfScreen(screen) / WidthMMOfScreen(screen);
}

static bool SameFamily(PangoContext *context, const PangoFontDescription *description) {
    PangoFont *font = pango_context_load_font(context, description);
    if (font == NULL) {
        return false;
    }
    PangoFontDescription *loaded = pango_font_describe(font);
    const char *wanted = pango_font_description_get_family(description);
    const char *got = pango_font_description_get_family(loaded);
    bool same = wanted && got && g_ascii_strcasecmp(wanted, got) == 0;
    pango_font_description_free(loaded);
    g_object_unref(font);
    return same;
}

static PangoAttrList *Decorations(Tcl_Obj *actual) {
    PangoAttrList *list = pango_attr_list_new();
    if (DictInt(actual, "-underline")) {
        pango_attr_list_insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (DictInt(actual, "-overstrike")) {
        pango_attr_list_insert(list, pango_attr_strikethrough_new(TRUE));
    }
    return list;
}

/*
 * The family Tk loaded (fontconfig's answer to Tk's request), in Tk's
 * size, weight and slant.  Pango asks fontconfig too; when it comes back
 * with another family, Tk drew this font from elsewhere (a core X font),
 * and Tk keeps drawing it.
 */
static TextFont DescribeFont(Tcl_Interp *interp, Tk_Window tkwin, Tk_Font tkfont,
                              PangoContext *context) {
    TextFont result = {NULL, NULL};
    Tcl_Obj *actual = FontQuery(interp, tkwin, "actual", tkfont);
    if (actual == NULL || DictString(actual, "-family")[0] == '\0') {
        if (actual) {
            Tcl_DecrRefCount(actual);
        }
        return result;
    }
    Tcl_Obj *configured = FontQuery(interp, tkwin, "configure", tkfont);
    int size = configured ? DictInt(configured, "-size") : DescribedSize(tkfont);
    if (size == 0) {
        size = DictInt(actual, "-size");
    }
    PangoFontDescription *description = pango_font_description_new();
    pango_font_description_set_family(description, DictString(actual, "-family"));
    pango_font_description_set_absolute_size(description,
                                             TkPixelSize(tkwin, size) * PANGO_SCALE);
    pango_font_description_set_weight(description, strcmp(DictString(actual, "-weight"),
                                                           "bold") == 0
                                                        ? PANGO_WEIGHT_BOLD
                                                        : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, strcmp(DictString(actual, "-slant"),
                                                         "italic") == 0
                                                      ? PANGO_STYLE_ITALIC
                                                      : PANGO_STYLE_NORMAL);
    if (SameFamily(context, description)) {
        result.description = description;
        result.decorations = Decorations(actual);
    } else {
        pango_font_description_free(description);
    }
    if (configured) {
        Tcl_DecrRefCount(configured);
    }
    Tcl_DecrRefCount(actual);
    return result;
}

/* ---------------------------------------------------------------------
 * Laid-out text, cached.
 * --------------------------------------------------------------------- */

struct LaidOut {
    PangoLayout *layout;
    PangoRectangle logical; /* in pixels, as GtkLabel measures */
};

/* The cairo surface the texts of one window's redisplay are drawn through
 * (SurfaceFor): null, or on a drawable of `tkwin`. */
struct TextSurface {
    cairo_surface_t *surface;
    Tk_Window tkwin;
    Display *display;
    Visual *visual;
    bool releasePending;
};

struct TextStore {
    Tcl_Interp *interp;
    LumoVex_TextHook hook;
    std::unordered_map<std::string, TextFont> fonts;
    std::unordered_map<std::string, LaidOut> layouts;
    guint contextSerial; /* the label context's serial the caches were made with */
    TextSurface drawing;
    std::string layoutKey; /* LayoutKey's buffer */
};

static void ForgetFonts(TextStore *store) {
    for (auto &entry : store->fonts) {
        if (entry.second.description) {
            pango_font_description_free(entry.second.description);
            pango_attr_list_unref(entry.second.decorations);
        }
    }
    store->fonts.clear();
}

static void ForgetLayouts(TextStore *store) {
    for (auto &entry : store->layouts) {
        g_object_unref(entry.second.layout);
    }
    store->layouts.clear();
}

/* The toolkit's context for its labels: the screen's font options and
 * resolution as its settings make them, kept up to date by the toolkit. */
static PangoContext *LabelContext(TextStore *store) {
    return store->hook.labelContext(store->hook.hookData);
}

static const TextFont *FontFor(TextStore *store, Tk_Window tkwin, Tk_Font tkfont,
                                PangoContext *context) {
    std::string key = FontKey(tkfont);
    auto found = store->fonts.find(key);
    if (found != store->fonts.end()) {
        return &found->second;
    }
    if (store->fonts.size() >= FONT_CACHE_LIMIT) {
        ForgetLayouts(store);
        ForgetFonts(store);
    }
    return &(store->fonts[key] = DescribeFont(store->interp, tkwin, tkfont, context));
}

/* What a layout depends on. */
struct TextRequest {
    const char *string;
    Tk_Font tkfont;
    int underline;  /* character index, or -1 */
    int wrapLength; /* pixels; 0 for none */
    Tk_Justify justify;
};

static PangoAlignment Alignment(Tk_Justify justify) {
    switch (justify) {
    case TK_JUSTIFY_CENTER:
        return PANGO_ALIGN_CENTER;
    case TK_JUSTIFY_RIGHT:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

/* GtkLabel underlines a mnemonic with PANGO_UNDERLINE_LOW. */
static PangoAttrList *Attributes(const TextFont *font, const char *string, int underline) {
    PangoAttrList *list = pango_attr_list_copy(font->decorations);
    glong length = g_utf8_strlen(string, -1);
    if (underline >= 0 && underline < length) {
        const char *start = g_utf8_offset_to_pointer(string, underline);
        PangoAttribute *attribute = pango_attr_underline_new(PANGO_UNDERLINE_LOW);
        attribute->start_index = start - string;
        attribute->end_index = g_utf8_next_char(start) - string;
        pango_attr_list_insert(list, attribute);
    }
    return list;
}

/* Tk breaks lines at white space and, where a word is longer than the
 * line, inside it; so does PANGO_WRAP_WORD_CHAR. */
static LaidOut LayOut(PangoContext *context, const TextFont *font, const TextRequest &request) {
    PangoLayout *layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font->description);
    pango_layout_set_text(layout, request.string, -1);
    PangoAttrList *attributes = Attributes(font, request.string, request.underline);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(layout, Alignment(request.justify));
    if (request.wrapLength > 0) {
        pango_layout_set_width(layout, request.wrapLength * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    LaidOut laidOut = {layout, {0, 0, 0, 0}};
    pango_layout_get_pixel_extents(layout, NULL, &laidOut.logical);
    return laidOut;
}

/* Written into the store's one key buffer: a draw whose layout is kept
 * (nearly every draw) allocates nothing for its lookup. */
static const std::string &LayoutKey(TextStore *store, const TextRequest &request) {
    std::string &key = store->layoutKey;
    key.clear();
    AppendFontKey(key, request.tkfont);
    for (int number : {request.underline, request.wrapLength, (int)request.justify}) {
        key += '\n';
        AppendNumber(key, number);
    }
    key += '\n';
    key += request.string;
    return key;
}

/* The layout of the request, or null where Tk is to draw it. */
static const LaidOut *LaidOutText(TextStore *store, Tk_Window tkwin,
                                  const TextRequest &request) {
    PangoContext *context = LabelContext(store);
    if (context == NULL || !g_utf8_validate(request.string, -1, NULL)) {
        return NULL;
    }
    /* GTK changes its context's font options or resolution when the
     * desktop's settings change: what was laid out before is no use again,
     * and kept, every desktop switch would add a window's worth of it. */
    guint serial = pango_context_get_serial(context);
    if (serial != store->contextSerial) {
        ForgetLayouts(store);
        ForgetFonts(store);
        store->contextSerial = serial;
    }
    const std::string &key = LayoutKey(store, request);
    auto found = store->layouts.find(key);
    if (found != store->layouts.end()) {
        return &found->second;
    }
    const TextFont *font = FontFor(store, tkwin, request.tkfont, context);
    if (font->description == NULL) {
        return NULL;
    }
    if (store->layouts.size() >= LAYOUT_CACHE_LIMIT) {
        ForgetLayouts(store);
    }
    return &(store->layouts[key] = LayOut(context, font, request));
}

/* ---------------------------------------------------------------------
 * Drawing on Tk's connection.
 * --------------------------------------------------------------------- */

/* cairo draws on true- and direct-colour visuals only. */
static bool CairoCanDraw(Tk_Window tkwin) {
    Visual *visual = Tk_Visual(tkwin);
    return (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
           Tk_Depth(tkwin) >= 15;
}

static void SetColour(cairo_t *cr, const XColor *colour) {
    cairo_set_source_rgb(cr, colour->red / 65535.0, colour->green / 65535.0,
                         colour->blue / 65535.0);
}

/*
 * One cairo surface serves every text of a window's redisplay: Ttk draws a
 * tree view's cells, or a button's label beside its other elements, into
 * the one pixmap Tk double-buffers the window in, and a surface made and
 * finished per text cost more than placing the text.  cairo keeps the
 * Render picture of the surface's drawable until the surface is pointed
 * at another (cairo_xlib_surface_set_drawable) or finished, and Tk frees
 * that pixmap at the end of the window's redisplay; X may give the next
 * pixmap the same id (XC-MISC hands out freed ids once a client has used
 * up its range), so a surface never passes from one window to the next,
 * and is finished when idle, after the redisplays that drew with it,
 * which lets the server free their pixmaps.
 */
static void ReleaseSurface(TextSurface *drawing) {
    if (drawing->surface) {
        cairo_surface_finish(drawing->surface);
        cairo_surface_destroy(drawing->surface);
        drawing->surface = NULL;
    }
    drawing->tkwin = NULL;
}

static void ReleaseSurfaceWhenIdle(ClientData clientData) {
    TextSurface *drawing = (TextSurface *)clientData;
    drawing->releasePending = false;
    ReleaseSurface(drawing);
}

static cairo_surface_t *SurfaceFor(TextSurface *drawing, Tk_Window tkwin, Drawable d) {
    int width = Tk_Width(tkwin) > 0 ? Tk_Width(tkwin) : 1;
    int height = Tk_Height(tkwin) > 0 ? Tk_Height(tkwin) : 1;
    if (drawing->surface && (drawing->tkwin != tkwin || drawing->display != Tk_Display(tkwin) ||
                             drawing->visual != Tk_Visual(tkwin))) {
        ReleaseSurface(drawing);
    }
    if (drawing->surface) {
        /* The same drawable keeps its picture; another frees it. */
        cairo_xlib_surface_set_drawable(drawing->surface, d, width, height);
    } else {
        drawing->surface =
            cairo_xlib_surface_create(Tk_Display(tkwin), d, Tk_Visual(tkwin), width, height);
        drawing->tkwin = tkwin;
        drawing->display = Tk_Display(tkwin);
        drawing->visual = Tk_Visual(tkwin);
    }
    if (!drawing->releasePending) {
        drawing->releasePending = true;
        Tcl_DoWhenIdle(ReleaseSurfaceWhenIdle, drawing);
    }
    return drawing->surface;
}

/* The text box at (x, y), an embossed copy in white 1 px down and right
 * under it, clipped to `clip`: the element's box, as GTK clips a label to
 * its allocation (a mnemonic underline under a first "T" reaches 1 px
 * left of the text).  The surface is flushed before Tk sends anything
 * more, so that Tk's copy of its pixmap onto the window comes after the
 * text on Tk's connection. */
static void ShowLayout(TextSurface *drawing, Tk_Window tkwin, Drawable d, const LaidOut &text,
                       int x, int y, Ttk_Box clip, const XColor *colour, bool embossed) {
    cairo_surface_t *surface = SurfaceFor(drawing, tkwin, d);
    cairo_t *cr = cairo_create(surface);
    cairo_rectangle(cr, clip.x, clip.y, clip.width + embossed, clip.height + embossed);
    cairo_clip(cr);
    int originX = x - text.logical.x, originY = y - text.logical.y;
    if (embossed) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, originX + 1, originY + 1);
        pango_cairo_show_layout(cr, text.layout);
    }
    SetColour(cr, colour);
    cairo_move_to(cr, originX, originY);
    pango_cairo_show_layout(cr, text.layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

/* ---------------------------------------------------------------------
 * The text element.
 * --------------------------------------------------------------------- */

typedef struct {
    Tcl_Obj *textObj;
    Tcl_Obj *fontObj;
    Tcl_Obj *foregroundObj;
    Tcl_Obj *underlineObj;
    Tcl_Obj *widthObj;
    Tcl_Obj *anchorObj;
    Tcl_Obj *justifyObj;
    Tcl_Obj *wrapLengthObj;
    Tcl_Obj *embossedObj;
} TextElement;

/* Ttk hands an element a widget's option only when their types agree or
 * one is a string: -underline is an integer in Tk 8.6 and an index in Tk 9. */
#define TEXT_OPTIONS(type, member, width)                                                    \
    {"-text", TK_OPTION_STRING, offsetof(type, member.textObj), ""},                  \
    {"-font", TK_OPTION_FONT, offsetof(type, member.fontObj), "TkDefaultFont"},       \
    {"-foreground", TK_OPTION_COLOR, offsetof(type, member.foregroundObj), "black"},  \
    {"-underline", TK_OPTION_STRING, offsetof(type, member.underlineObj), "-1"},      \
    {"-width", TK_OPTION_INT, offsetof(type, member.widthObj), width},                 \
    {"-anchor", TK_OPTION_ANCHOR, offsetof(type, member.anchorObj), "w"},             \
    {"-justify", TK_OPTION_JUSTIFY, offsetof(type, member.justifyObj), "left"},       \
    {"-wraplength", TK_OPTION_PIXELS, offsetof(type, member.wrapLengthObj), "0"},     \
    {"-embossed", TK_OPTION_INT, offsetof(type, member.embossedObj), "0"}

typedef struct {
    TextElement text;
} TextOnly;

static Ttk_ElementOptionSpec TextElementOptions[] = {
    TEXT_OPTIONS(TextOnly, text, "-1"),
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* A text element's options read, and its text measured by one of the two
 * painters. */
struct TextSetup {
    TextStore *store;
    TextRequest request;
    XColor *colour;
    Tk_Anchor anchor;
    bool embossed;
    const LaidOut *pango;   /* null: Tk draws */
    Tk_TextLayout tkLayout; /* Tk's, when Pango does not */
    int width, height;
};

/* Past this a wrap length means no wrapping at all (and Pango's units
 * would overflow). */
enum { WRAP_LENGTH_LIMIT = INT_MAX / PANGO_SCALE / 2 };

/* Tk 9 gives -underline as an index ("end", "end-1"); 8.6 as an integer. */
static int UnderlineIndex(Tcl_Obj *underlineObj, const char *string) {
    int index = -1;
    if (underlineObj == NULL) {
        return -1;
    }
#if TCL_MAJOR_VERSION >= 9
    Tcl_Size at = -1;
    if (Tcl_GetIntForIndex(NULL, underlineObj, Tcl_NumUtfChars(string, -1) - 1, &at) ==
            TCL_OK &&
        at >= 0 && at <= INT_MAX) {
        index = (int)at;
    }
#else
    (void)string;
    if (Tcl_GetIntFromObj(NULL, underlineObj, &index) != TCL_OK) {
        index = -1;
    }
#endif
    return index;
}

static bool SetUpText(TextStore *store, TextElement *text, Tk_Window tkwin, TextSetup *setup) {
    setup->store = store;
    Tk_Font tkfont = text->fontObj ? Tk_GetFontFromObj(tkwin, text->fontObj) : NULL;
    if (tkfont == NULL) {
        return false;
    }
    TextRequest &request = setup->request;
    request.string = text->textObj ? Tcl_GetString(text->textObj) : "";
    request.tkfont = tkfont;
    request.underline = UnderlineIndex(text->underlineObj, request.string);
    request.justify = TK_JUSTIFY_LEFT;
    request.wrapLength = 0;
    if (text->justifyObj) {
        Tk_GetJustifyFromObj(NULL, text->justifyObj, &request.justify);
    }
    if (text->wrapLengthObj) {
        Tk_GetPixelsFromObj(NULL, tkwin, text->wrapLengthObj, &request.wrapLength);
    }
    if (request.wrapLength < 0 || request.wrapLength > WRAP_LENGTH_LIMIT) {
        request.wrapLength = 0;
    }
    int embossed = 0;
    if (text->embossedObj) {
        Tcl_GetBooleanFromObj(NULL, text->embossedObj, &embossed);
    }
    setup->embossed = embossed != 0;
    setup->anchor = TK_ANCHOR_CENTER;
    if (text->anchorObj) {
        Tk_GetAnchorFromObj(NULL, text->anchorObj, &setup->anchor);
    }
    setup->colour = text->foregroundObj ? Tk_GetColorFromObj(tkwin, text->foregroundObj) : NULL;
    setup->pango = CairoCanDraw(tkwin) ? LaidOutText(store, tkwin, request) : NULL;
    setup->tkLayout = NULL;
    if (setup->pango) {
        setup->width = setup->pango->logical.width;
        setup->height = setup->pango->logical.height;
    } else {
        setup->tkLayout = Tk_ComputeTextLayout(tkfont, request.string, -1, request.wrapLength,
                                               request.justify, 0, &setup->width,
                                               &setup->height);
    }
    return true;
}

static void CleanUpText(TextSetup *setup) {
    if (setup->tkLayout) {
        Tk_FreeTextLayout(setup->tkLayout);
    }
}

/* The width of "0", in the painter's measure. */
static int AverageWidth(TextStore *store, Tk_Window tkwin, const TextSetup &setup) {
    if (setup.pango == NULL) {
        return Tk_TextWidth(setup.request.tkfont, "0", 1);
    }
    TextRequest zero = {"0", setup.request.tkfont, -1, 0, TK_JUSTIFY_LEFT};
    const LaidOut *laidOut = LaidOutText(store, tkwin, zero);
    return laidOut ? laidOut->logical.width : Tk_TextWidth(setup.request.tkfont, "0", 1);
}

/* Ttk's -width: characters when positive, a minimum when negative. */
static int TextRequestedWidth(TextStore *store, TextElement *text, Tk_Window tkwin,
                              const TextSetup &setup) {
    int characters;
    if (text->widthObj == NULL || Tcl_GetIntFromObj(NULL, text->widthObj, &characters) != TCL_OK) {
        return setup.width;
    }
    int average = AverageWidth(store, tkwin, setup);
    if (characters > 0) {
        return average * characters;
    }
    return average * -characters > setup.width ? average * -characters : setup.width;
}

/* Tk's own drawing, as Ttk's text element does it. */
static void DrawWithTk(const TextSetup &setup, Tk_Window tkwin, Drawable d, Ttk_Box b) {
    XGCValues values;
    values.font = Tk_FontId(setup.request.tkfont);
    values.foreground = setup.colour ? setup.colour->pixel : BlackPixelOfScreen(Tk_Screen(tkwin));
    GC gc = Tk_GetGC(tkwin, GCFont | GCForeground, &values);
    values.foreground = WhitePixelOfScreen(Tk_Screen(tkwin));
    GC white = Tk_GetGC(tkwin, GCFont | GCForeground, &values);
    Display *display = Tk_Display(tkwin);
    if (setup.embossed) {
        Tk_DrawTextLayout(display, d, white, setup.tkLayout, b.x + 1, b.y + 1, 0, -1);
    }
    Tk_DrawTextLayout(display, d, gc, setup.tkLayout, b.x, b.y, 0, -1);
    if (setup.request.underline >= 0) {
        if (setup.embossed) {
            Tk_UnderlineTextLayout(display, d, white, setup.tkLayout, b.x + 1, b.y + 1,
                                   setup.request.underline);
        }
        Tk_UnderlineTextLayout(display, d, gc, setup.tkLayout, b.x, b.y,
                               setup.request.underline);
    }
    Tk_FreeGC(display, gc);
    Tk_FreeGC(display, white);
}

/* The text anchored in `parcel`, drawn inside `clip`. */
static void DrawText(const TextSetup &setup, Tk_Window tkwin, Drawable d, Ttk_Box parcel,
                     Ttk_Box clip) {
    Ttk_Box b = Ttk_AnchorBox(parcel, setup.width, setup.height, setup.anchor);
    if (setup.pango == NULL) {
        DrawWithTk(setup, tkwin, d, b);
        return;
    }
    XColor black = {0, 0, 0, 0, 0, 0};
    ShowLayout(&setup.store->drawing, tkwin, d, *setup.pango, b.x, b.y, clip, setup.colour ? setup.colour : &black,
               setup.embossed);
}

static void TextElementSize(void *clientData, void *elementRecord, Tk_Window tkwin,
                            int *widthPtr, int *heightPtr, Ttk_Padding *) {
    TextStore *store = (TextStore *)clientData;
    TextElement *text = &((TextOnly *)elementRecord)->text;
    TextSetup setup;
    if (!SetUpText(store, text, tkwin, &setup)) {
        return;
    }
    *widthPtr = TextRequestedWidth(store, text, tkwin, setup);
    *heightPtr = setup.height;
    CleanUpText(&setup);
}

static void TextElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                            Drawable d, Ttk_Box b, Ttk_State) {
    TextStore *store = (TextStore *)clientData;
    TextSetup setup;
    if (SetUpText(store, &((TextOnly *)elementRecord)->text, tkwin, &setup)) {
        DrawText(setup, tkwin, d, b, b);
        CleanUpText(&setup);
    }
}

static Ttk_ElementSpec TextElementSpec = {
    TK_STYLE_VERSION_2, sizeof(TextOnly), TextElementOptions, TextElementSize,
    TextElementDraw
};

/* ---------------------------------------------------------------------
 * Images, as Ttk's -image option lists them: a default image, then pairs
 * of a state list and the image for it.
 * --------------------------------------------------------------------- */

typedef struct {
    Tcl_Obj *imageObj;
    Tcl_Obj *stippleObj;
    Tcl_Obj *backgroundObj;
} ImagePart;

static void ImageChanged(ClientData, int, int, int, int, int, int) {}

/* The image for `state` and whether it is the default one; null when the
 * list is malformed or names an image that does not exist (any
 * more: images may be deleted while shown). */
static Tk_Image SelectImage(Tk_Window tkwin, Tcl_Obj *imageObj, Ttk_State state,
                            bool *isDefault) {
    Tcl_Size count = 0;
    Tcl_Obj **words = NULL;
    if (imageObj == NULL || Tcl_ListObjGetElements(NULL, imageObj, &count, &words) != TCL_OK ||
        count == 0 || count % 2 == 0) {
        return NULL;
    }
    Tcl_Obj *chosen = words[0];
    *isDefault = true;
    for (Tcl_Size i = 1; i + 1 < count; i += 2) {
        Ttk_StateSpec spec;
        if (Ttk_GetStateSpecFromObj(NULL, words[i], &spec) != TCL_OK) {
            return NULL;
        }
        if ((state & spec.onbits) == spec.onbits && (~state & spec.offbits) == spec.offbits) {
            chosen = words[i + 1];
            *isDefault = false;
            break;
        }
    }
    return Tk_GetImage(NULL, tkwin, Tcl_GetString(chosen), ImageChanged, NULL);
}

/* Ttk greys out a disabled default image with a stipple of the
 * background colour. */
static void StippleOver(const ImagePart &part, Tk_Window tkwin, Drawable d, int x, int y,
                        int width, int height) {
    Pixmap stipple =
        part.stippleObj ? Tk_AllocBitmapFromObj(NULL, tkwin, part.stippleObj) : None;
    XColor *colour = part.backgroundObj ? Tk_GetColorFromObj(tkwin, part.backgroundObj) : NULL;
    if (stipple == None || colour == NULL) {
        if (stipple != None) {
            Tk_FreeBitmapFromObj(tkwin, part.stippleObj);
        }
        return;
    }
    XGCValues values;
    values.foreground = colour->pixel;
    values.fill_style = FillStippled;
    values.stipple = stipple;
    GC gc = Tk_GetGC(tkwin, GCFillStyle | GCStipple | GCForeground, &values);
    XFillRectangle(Tk_Display(tkwin), d, gc, x, y, width, height);
    Tk_FreeGC(Tk_Display(tkwin), gc);
    Tk_FreeBitmapFromObj(tkwin, part.stippleObj);
}

struct ImageSetup {
    Tk_Image image;
    bool isDefault;
    int width, height;
};

static bool SetUpImage(const ImagePart &part, Tk_Window tkwin, Ttk_State state,
                       ImageSetup *setup) {
    setup->image = SelectImage(tkwin, part.imageObj, state, &setup->isDefault);
    if (setup->image == NULL) {
        return false;
    }
    Tk_SizeOfImage(setup->image, &setup->width, &setup->height);
    return true;
}

static void DrawImage(const ImagePart &part, const ImageSetup &setup, Tk_Window tkwin,
                      Drawable d, Ttk_Box b, Ttk_State state) {
    int width = setup.width, height = setup.height;
    if (b.x + width > Tk_Width(tkwin)) {
        width = Tk_Width(tkwin) - b.x;
    }
    if (b.y + height > Tk_Height(tkwin)) {
        height = Tk_Height(tkwin) - b.y;
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    Tk_RedrawImage(setup.image, 0, 0, width, height, d, b.x, b.y);
    if ((state & TTK_STATE_DISABLED) && setup.isDefault) {
        StippleOver(part, tkwin, d, b.x, b.y, setup.width, setup.height);
    }
}

/* ---------------------------------------------------------------------
 * The label element: text and image placed by -compound.
 * --------------------------------------------------------------------- */

typedef struct {
    Tcl_Obj *compoundObj;
    Tcl_Obj *spaceObj;
    TextElement text;
    ImagePart image;
} LabelElement;

static Ttk_ElementOptionSpec LabelElementOptions[] = {
    {"-compound", TK_OPTION_ANY, offsetof(LabelElement, compoundObj), "none"},
    {"-space", TK_OPTION_PIXELS, offsetof(LabelElement, spaceObj), "4"},
    /* A label's -width is empty by default: the text's natural width. */
    TEXT_OPTIONS(LabelElement, text, ""),
    {"-image", TK_OPTION_STRING, offsetof(LabelElement, image.imageObj), ""},
    {"-stipple", TK_OPTION_STRING, offsetof(LabelElement, image.stippleObj), "gray50"},
    {"-background", TK_OPTION_COLOR, offsetof(LabelElement, image.backgroundObj), "#d9d9d9"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

struct LabelSetup {
    Ttk_Compound compound;
    int space;
    bool hasText, hasImage;
    TextSetup text;
    ImageSetup image;
    int totalWidth, totalHeight;
};

/* Ttk_GetCompoundFromObj is not in Ttk's stub table; the words are in the
 * order of Ttk_Compound. */
static Ttk_Compound CompoundFromObj(Tcl_Obj *compoundObj) {
    static const char *const compoundNames[] = {"none", "text", "image", "center", "top",
                                                "bottom", "left", "right", NULL};
    int index = TTK_COMPOUND_NONE;
    if (compoundObj == NULL ||
        Tcl_GetIndexFromObjStruct(NULL, compoundObj, compoundNames, sizeof(char *), "compound",
                                  0, &index) != TCL_OK) {
        index = TTK_COMPOUND_NONE;
    }
    return (Ttk_Compound)index;
}

static int Larger(int a, int b) {
    return a > b ? a : b;
}

/* Ttk's rules: "none" shows the image when there is one, else the text;
 * any compound but "text" falls back to the text without an image. */
static void SetUpLabel(TextStore *store, LabelElement *label, Tk_Window tkwin, Ttk_State state,
                       LabelSetup *setup) {
    setup->space = 0;
    if (label->spaceObj) {
        Tk_GetPixelsFromObj(NULL, tkwin, label->spaceObj, &setup->space);
    }
    setup->compound = CompoundFromObj(label->compoundObj);
    setup->hasImage = setup->compound != TTK_COMPOUND_TEXT &&
                      SetUpImage(label->image, tkwin, state, &setup->image);
    if (!setup->hasImage) {
        setup->compound = TTK_COMPOUND_TEXT;
    } else if (setup->compound == TTK_COMPOUND_NONE) {
        setup->compound = TTK_COMPOUND_IMAGE;
    }
    setup->hasText = setup->compound != TTK_COMPOUND_IMAGE &&
                     SetUpText(store, &label->text, tkwin, &setup->text);
    if (!setup->hasText && setup->compound != TTK_COMPOUND_IMAGE) {
        setup->compound = setup->hasImage ? TTK_COMPOUND_IMAGE : TTK_COMPOUND_TEXT;
    }
    int textWidth = setup->hasText ? setup->text.width : 0;
    int textHeight = setup->hasText ? setup->text.height : 0;
    int imageWidth = setup->hasImage ? setup->image.width : 0;
    int imageHeight = setup->hasImage ? setup->image.height : 0;
    switch (setup->compound) {
    case TTK_COMPOUND_IMAGE:
        setup->totalWidth = imageWidth;
        setup->totalHeight = imageHeight;
        break;
    case TTK_COMPOUND_CENTER:
        setup->totalWidth = Larger(imageWidth, textWidth);
        setup->totalHeight = Larger(imageHeight, textHeight);
        break;
    case TTK_COMPOUND_TOP:
    case TTK_COMPOUND_BOTTOM:
        setup->totalWidth = Larger(imageWidth, textWidth);
        setup->totalHeight = imageHeight + textHeight + setup->space;
        break;
    case TTK_COMPOUND_LEFT:
    case TTK_COMPOUND_RIGHT:
        setup->totalWidth = imageWidth + textWidth + setup->space;
        setup->totalHeight = Larger(imageHeight, textHeight);
        break;
    default:
        setup->totalWidth = textWidth;
        setup->totalHeight = textHeight;
        break;
    }
}

static void CleanUpLabel(LabelSetup *setup) {
    if (setup->hasImage) {
        Tk_FreeImage(setup->image.image);
    }
    if (setup->hasText) {
        CleanUpText(&setup->text);
    }
}

static void LabelElementSize(void *clientData, void *elementRecord, Tk_Window tkwin,
                             int *widthPtr, int *heightPtr, Ttk_Padding *) {
    TextStore *store = (TextStore *)clientData;
    LabelElement *label = (LabelElement *)elementRecord;
    LabelSetup setup;
    SetUpLabel(store, label, tkwin, 0, &setup);
    int textWidth =
        setup.hasText ? TextRequestedWidth(store, &label->text, tkwin, setup.text) : 0;
    int imageWidth = setup.hasImage ? setup.image.width : 0;
    *heightPtr = setup.totalHeight;
    switch (setup.compound) {
    case TTK_COMPOUND_IMAGE:
        *widthPtr = imageWidth;
        break;
    case TTK_COMPOUND_TOP:
    case TTK_COMPOUND_BOTTOM:
    case TTK_COMPOUND_CENTER:
        *widthPtr = Larger(imageWidth, textWidth);
        break;
    case TTK_COMPOUND_LEFT:
    case TTK_COMPOUND_RIGHT:
        *widthPtr = imageWidth + textWidth + setup.space;
        break;
    default:
        *widthPtr = textWidth;
        break;
    }
    CleanUpLabel(&setup);
}

/* Image on `imageSide` of the parcel, text on `textSide`. */
static void DrawCompound(const LabelElement *label, const LabelSetup &setup, Ttk_Box b,
                         Ttk_Box clip, Tk_Window tkwin, Drawable d, Ttk_State state,
                         Ttk_Side imageSide, Ttk_Side textSide) {
    Ttk_Box imageBox = Ttk_PlaceBox(&b, setup.image.width, setup.image.height, imageSide, 0);
    Ttk_Box textBox = Ttk_PlaceBox(&b, setup.text.width, setup.text.height, textSide, 0);
    DrawImage(label->image, setup.image, tkwin, d, imageBox, state);
    DrawText(setup.text, tkwin, d, textBox, clip);
}

static void LabelElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                             Drawable d, Ttk_Box b, Ttk_State state) {
    TextStore *store = (TextStore *)clientData;
    LabelElement *label = (LabelElement *)elementRecord;
    LabelSetup setup;
    SetUpLabel(store, label, tkwin, state, &setup);
    Tk_Anchor anchor = TK_ANCHOR_CENTER;
    if (label->text.anchorObj) {
        Tk_GetAnchorFromObj(NULL, label->text.anchorObj, &anchor);
    }
    Ttk_Box clip = b;
    b = Ttk_AnchorBox(b, setup.totalWidth, setup.totalHeight, anchor);
    switch (setup.compound) {
    case TTK_COMPOUND_IMAGE:
        if (setup.hasImage) {
            DrawImage(label->image, setup.image, tkwin, d, b, state);
        }
        break;
    case TTK_COMPOUND_CENTER:
        DrawImage(label->image, setup.image, tkwin, d,
                  Ttk_AnchorBox(b, setup.image.width, setup.image.height, TK_ANCHOR_CENTER),
                  state);
        DrawText(setup.text, tkwin, d,
                 Ttk_AnchorBox(b, setup.text.width, setup.text.height, TK_ANCHOR_CENTER), clip);
        break;
    case TTK_COMPOUND_TOP:
        DrawCompound(label, setup, b, clip, tkwin, d, state, TTK_SIDE_TOP, TTK_SIDE_BOTTOM);
        break;
    case TTK_COMPOUND_BOTTOM:
        DrawCompound(label, setup, b, clip, tkwin, d, state, TTK_SIDE_BOTTOM, TTK_SIDE_TOP);
        break;
    case TTK_COMPOUND_LEFT:
        DrawCompound(label, setup, b, clip, tkwin, d, state, TTK_SIDE_LEFT, TTK_SIDE_RIGHT);
        break;
    case TTK_COMPOUND_RIGHT:
        DrawCompound(label, setup, b, clip, tkwin, d, state, TTK_SIDE_RIGHT, TTK_SIDE_LEFT);
        break;
    default:
        if (setup.hasText) {
            DrawText(setup.text, tkwin, d, b, clip);
        }
        break;
    }
    CleanUpLabel(&setup);
}

static Ttk_ElementSpec LabelElementSpec = {
    TK_STYLE_VERSION_2, sizeof(LabelElement), LabelElementOptions, LabelElementSize,
    LabelElementDraw
};

/* ---------------------------------------------------------------------
 * Registration.
 * --------------------------------------------------------------------- */

static void FreeTextStore(void *clientData) {
    TextStore *store = (TextStore *)clientData;
    Tcl_CancelIdleCall(ReleaseSurfaceWhenIdle, &store->drawing);
    ReleaseSurface(&store->drawing);
    ForgetLayouts(store);
    ForgetFonts(store);
    delete store;
}

struct TextElementEntry {
    const char *name;
    Ttk_ElementSpec *spec;
};

static const TextElementEntry textElements[] = {
    {"text", &TextElementSpec},
    {"label", &LabelElementSpec},
};

int LumoVex_RegisterPangoText(Tcl_Interp *interp, Ttk_Theme theme, LumoVex_TextHook hook) {
    TextStore *store =
        new TextStore{interp, hook, {}, {}, 0, {NULL, NULL, NULL, NULL, false}, {}};
    Ttk_RegisterCleanup(interp, store, FreeTextStore);
    for (const TextElementEntry &entry : textElements) {
        Ttk_RegisterElement(interp, theme, entry.name, entry.spec, store);
    }
    return TCL_OK;
}
