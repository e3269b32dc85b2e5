/*
 * gtk3-cells.c --
 *   The GTK 3 half of the side-by-side cells: every cell of tools/cells.txt
 *   as the real GTK 3 widget in the same condition as the Ttk widget that
 *   tools/cells.tcl draws, at its natural size, placed where the file says.
 *   tools/gtk-cells.c is the same for GTK 2.
 *
 *   gtk3-cells --cells FILE [--png FILE] [--boxes FILE] [--font DESC]
 *
 *   --cells FILE  the cell list
 *   --png FILE    draw once, save the window to FILE and exit
 *   --boxes FILE  write each cell's box there: name, x, y, width, height in
 *                 the window's coordinates, tab-separated; the box is the
 *                 widget's allocation, or the part a cell measures (a
 *                 paned window's handle, a status bar's corner)
 *   --font DESC   gtk-font-name, such as "DejaVu Sans 9"
 *
 * The theme is the one GTK 3 picks (GTK_THEME, settings.ini); animations
 * are switched off, so that a state set just before the screenshot is
 * drawn at its end and not halfway through a CSS transition.
 *
 * States that a pointer or keyboard would produce (:hover, :active, :focus)
 * are set as state flags on the widgets, a slider's :hover by an enter
 * event over it, and the pointer is parked outside the window first, so
 * that no real crossing event resets them.  The window is drawn with the
 * look of the active window, never :backdrop, which a Ttk window has no
 * counterpart of.  Under a bare Xvfb GDK already takes the toplevel as
 * focused (no window manager announces _NET_WM_STATE_FOCUSED), but a
 * window manager or a focus change would turn every widget to its backdrop
 * colours; :backdrop is cleared on each window-state change and before the
 * states are set.  Focus rings are visible (the window's focus-visible),
 * as a keyboard user sees them.
 */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { WINDOW_WIDTH = 880, WINDOW_HEIGHT = 660, PARK_X = 1023, PARK_Y = 767 };

/* GTK 3 has no resize grip: a status bar's bottom-right corner of this
 * size is what a GTK 3 window shows where a Ttk size grip sits. */
enum { GRIP_SIZE = 16 };

typedef struct Cell {
    char name[64];
    char text[64];
    int x, y;
    GtkWidget *placed;      /* what goes into the window */
    GtkWidget *measured;    /* whose allocation is the cell's box */
    GtkWidget *flagged;     /* what carries the state flags, if not measured */
    GtkStateFlags flags;    /* :hover, :active: set once the window is shown */
    gboolean fakeFocus;     /* :focus, given once the window is shown */
    gboolean isDefault;     /* the window's default, once it is in the window */
    void (*afterShow)(struct Cell *c); /* for states of parts made on showing */
    /* The box, in the measured widget's coordinates, where it is not the
     * whole widget. */
    void (*partBox)(struct Cell *c, GdkRectangle *box);
} Cell;

static const char *pngFile = NULL;
static const char *boxesFile = NULL;
static Cell *cells = NULL;
static int cellCount = 0;

static gboolean Is(const char *state, const char *name) {
    return strcmp(state, name) == 0;
}

/* Per-widget CSS, for what GTK 3 offers no property for. */
static void AddCss(GtkWidget *w, const char *css) {
    GtkCssProvider *provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, NULL);
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

/* An entry whose width is its size request alone: by default GTK 3 gives
 * an entry at least 150 px, wider than the cells' 140. */
static void NarrowEntry(GtkWidget *entry) {
    gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
}

/* ---- the cells ---------------------------------------------------------- */

static void MakeButton(Cell *c, const char *state) {
    GtkWidget *b = gtk_button_new_with_label(c->text);
    /* A Ttk button's -default normal: one that can become the default. */
    if (!Is(state, "plain")) gtk_widget_set_can_default(b, TRUE);
    if (Is(state, "hover")) c->flags = GTK_STATE_FLAG_PRELIGHT;
    if (Is(state, "pressed")) c->flags = GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE;
    if (Is(state, "focus")) c->fakeFocus = TRUE;
    if (Is(state, "default")) c->isDefault = TRUE;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(b, FALSE);
    c->placed = c->measured = b;
}

static void DrawChild(GtkWidget *child, gpointer cr) {
    GtkWidget *toolbar = gtk_widget_get_parent(child);
    gtk_container_propagate_draw(GTK_CONTAINER(toolbar), child, (cairo_t *)cr);
}

/* Draws the tool bar's items but not the tool bar's own box (a gradient or
 * a border in several themes): a Ttk tool button has no tool bar behind
 * it, only the window's background. */
static gboolean DrawItemsOnly(GtkWidget *toolbar, cairo_t *cr, gpointer data) {
    (void)data;
    gtk_container_forall(GTK_CONTAINER(toolbar), DrawChild, cr);
    return TRUE;
}

static void MakeTool(Cell *c, const char *state) {
    GtkWidget *toolbar = gtk_toolbar_new();
    g_signal_connect(toolbar, "draw", G_CALLBACK(DrawItemsOnly), NULL);
    gtk_toolbar_set_style(GTK_TOOLBAR(toolbar), GTK_TOOLBAR_TEXT);
    gtk_toolbar_set_show_arrow(GTK_TOOLBAR(toolbar), FALSE);
    GtkToolItem *item = Is(state, "selected") ? gtk_toggle_tool_button_new()
                                              : gtk_tool_button_new(NULL, NULL);
    gtk_tool_button_set_label(GTK_TOOL_BUTTON(item), c->text);
    gtk_toolbar_insert(GTK_TOOLBAR(toolbar), item, -1);
    GtkWidget *button = gtk_bin_get_child(GTK_BIN(item));
    if (Is(state, "hover")) c->flags = GTK_STATE_FLAG_PRELIGHT;
    if (Is(state, "pressed")) c->flags = GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE;
    if (Is(state, "selected"))
        gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(item), TRUE);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(GTK_WIDGET(item), FALSE);
    c->placed = toolbar;
    c->measured = button;
}

static void FindToggleButton(GtkWidget *w, gpointer data) {
    if (*(GtkWidget **)data) return;
    if (GTK_IS_TOGGLE_BUTTON(w)) {
        *(GtkWidget **)data = w;
    } else if (GTK_IS_CONTAINER(w)) {
        gtk_container_forall(GTK_CONTAINER(w), FindToggleButton, data);
    }
}

/* The combo box's own toggle button carries its :hover.  It is an
 * internal child, inside a linked box of the combo box's template. */
static void HoverComboButton(Cell *c) {
    GtkWidget *button = NULL;
    gtk_container_forall(GTK_CONTAINER(c->measured), FindToggleButton, &button);
    if (button) gtk_widget_set_state_flags(button, GTK_STATE_FLAG_PRELIGHT, FALSE);
}

static void MakeMenubutton(Cell *c, const char *state) {
    GtkWidget *combo = gtk_combo_box_text_new();
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), c->text);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(combo, FALSE);
    c->placed = c->measured = combo;
}

static void MakeCheck(Cell *c, const char *state) {
    GtkWidget *b = gtk_check_button_new_with_label(c->text);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), Is(state, "on") || Is(state, "disabledon"));
    if (Is(state, "hover")) c->flags = GTK_STATE_FLAG_PRELIGHT;
    if (Is(state, "mixed")) gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(b), TRUE);
    if (Is(state, "focus")) c->fakeFocus = TRUE;
    if (Is(state, "disabled") || Is(state, "disabledon")) gtk_widget_set_sensitive(b, FALSE);
    c->placed = c->measured = b;
}

static void MakeRadio(Cell *c, const char *state) {
    /* An unselected radio button needs a selected one in its group. */
    GtkWidget *other = gtk_radio_button_new(NULL);
    g_object_ref_sink(other);
    GtkWidget *b = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(other), c->text);
    gboolean on = Is(state, "on") || Is(state, "disabledon");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(on ? b : other), TRUE);
    if (Is(state, "hover")) c->flags = GTK_STATE_FLAG_PRELIGHT;
    if (Is(state, "disabled") || Is(state, "disabledon")) gtk_widget_set_sensitive(b, FALSE);
    c->placed = c->measured = b;
}

static void MakeLabel(Cell *c, const char *state) {
    GtkWidget *l = gtk_label_new(c->text);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(l, FALSE);
    c->placed = c->measured = l;
}

static void MakeEntry(Cell *c, const char *state) {
    GtkWidget *e = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(e), c->text);
    NarrowEntry(e);
    gtk_widget_set_size_request(e, 140, -1);
    if (Is(state, "focus")) {
        /* A focused GtkEntry shows its text cursor; a Ttk entry with the
         * focus state but without the keyboard focus never does. */
        c->fakeFocus = TRUE;
        AddCss(e, "entry { caret-color: transparent; }");
    }
    if (Is(state, "readonly")) gtk_editable_set_editable(GTK_EDITABLE(e), FALSE);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(e, FALSE);
    c->placed = c->measured = e;
}

static void MakeSpinbox(Cell *c, const char *state) {
    GtkWidget *s = gtk_spin_button_new_with_range(0, 10, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(s), atof(c->text));
    NarrowEntry(s);
    gtk_widget_set_size_request(s, 140, -1);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(s, FALSE);
    c->placed = c->measured = s;
}

static void MakeCombo(Cell *c, const char *state) {
    gboolean readonly = Is(state, "readonly") || Is(state, "hover");
    GtkWidget *combo = readonly ? gtk_combo_box_text_new() : gtk_combo_box_text_new_with_entry();
    const char *items[] = {c->text, "Alpha", "Beta"};
    for (int i = 0; i < 3; i++) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), items[i]);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    if (!readonly) NarrowEntry(gtk_bin_get_child(GTK_BIN(combo)));
    gtk_widget_set_size_request(combo, 140, -1);
    if (Is(state, "hover")) c->afterShow = HoverComboButton;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(combo, FALSE);
    c->placed = c->measured = combo;
}

/* The pointer over a range's slider: GtkRange takes the place of any event
 * with coordinates as the pointer's, and gives the slider under it :hover. */
static void HoverSlider(Cell *c) {
    GtkRange *range = GTK_RANGE(c->measured);
    GtkAllocation a;
    gtk_widget_get_allocation(c->measured, &a);
    gint start = 0, end = 0;
    gtk_range_get_slider_range(range, &start, &end);
    gboolean vertical = gtk_orientable_get_orientation(GTK_ORIENTABLE(range))
                        == GTK_ORIENTATION_VERTICAL;
    GdkEvent *event = gdk_event_new(GDK_ENTER_NOTIFY);
    event->crossing.window = g_object_ref(gtk_widget_get_window(c->measured));
    event->crossing.send_event = TRUE;
    event->crossing.time = GDK_CURRENT_TIME;
    event->crossing.x = vertical ? a.width / 2 : (start + end) / 2;
    event->crossing.y = vertical ? (start + end) / 2 : a.height / 2;
    event->crossing.mode = GDK_CROSSING_NORMAL;
    event->crossing.detail = GDK_NOTIFY_NONLINEAR;
    gtk_widget_event(c->measured, event);
    gdk_event_free(event);
}

static void MakeScale(Cell *c, const char *state) {
    GtkWidget *s;
    if (Is(state, "vertical")) {
        s = gtk_scale_new_with_range(GTK_ORIENTATION_VERTICAL, 0, 100, 1);
        gtk_range_set_value(GTK_RANGE(s), 30);
        gtk_widget_set_size_request(s, -1, 100);
    } else {
        s = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
        gboolean fixed = Is(state, "disabled") || Is(state, "hover");
        gtk_range_set_value(GTK_RANGE(s), fixed ? 50 : atof(state));
        gtk_widget_set_size_request(s, 120, -1);
    }
    gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
    if (Is(state, "hover")) c->afterShow = HoverSlider;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(s, FALSE);
    c->placed = c->measured = s;
}

static void MakeProgress(Cell *c, const char *state) {
    GtkWidget *p = gtk_progress_bar_new();
    if (Is(state, "vertical")) {
        /* Filled from the bottom, as a vertical Ttk progress bar. */
        gtk_orientable_set_orientation(GTK_ORIENTABLE(p), GTK_ORIENTATION_VERTICAL);
        gtk_progress_bar_set_inverted(GTK_PROGRESS_BAR(p), TRUE);
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), 0.5);
        gtk_widget_set_size_request(p, -1, 100);
    } else {
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), atof(state) / 100.0);
        gtk_widget_set_size_request(p, 120, -1);
    }
    c->placed = c->measured = p;
}

static void MakeScrollbar(Cell *c, const char *state) {
    GtkAdjustment *adj = gtk_adjustment_new(0.2, 0, 1, 0.01, 0.3, 0.3);
    GtkWidget *s;
    if (Is(state, "vertical")) {
        s = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, adj);
        gtk_widget_set_size_request(s, -1, 100);
    } else {
        s = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, adj);
        gtk_widget_set_size_request(s, 120, -1);
    }
    if (Is(state, "hover")) c->afterShow = HoverSlider;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(s, FALSE);
    c->placed = c->measured = s;
}

/* A child with a size and nothing drawn: the Ttk side's empty frame. */
static GtkWidget *Space(int width, int height) {
    GtkWidget *space = gtk_fixed_new();
    gtk_widget_set_size_request(space, width, height);
    return space;
}

static void MakeLabelframe(Cell *c, const char *state) {
    (void)state;
    GtkWidget *frame = gtk_frame_new(c->text);
    gtk_container_add(GTK_CONTAINER(frame), Space(100, 50));
    c->placed = c->measured = frame;
}

/* The handle between the paned widget's two children.  GtkPaned gives each
 * child a window of its own, so their places are asked in the paned
 * widget's coordinates rather than read from their allocations. */
static void HandleBox(Cell *c, GdkRectangle *box) {
    GtkPaned *paned = GTK_PANED(c->measured);
    GtkWidget *first = gtk_paned_get_child1(paned);
    GtkWidget *second = gtk_paned_get_child2(paned);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    gtk_widget_translate_coordinates(first, c->measured, gtk_widget_get_allocated_width(first),
                                     gtk_widget_get_allocated_height(first), &x1, &y1);
    gtk_widget_translate_coordinates(second, c->measured, 0, 0, &x2, &y2);
    if (gtk_orientable_get_orientation(GTK_ORIENTABLE(paned)) == GTK_ORIENTATION_HORIZONTAL) {
        box->x = x1;
        box->width = x2 - x1;
    } else {
        box->y = y1;
        box->height = y2 - y1;
    }
}

static void MakeSash(Cell *c, const char *state) {
    GtkOrientation orientation = Is(state, "vertical") ? GTK_ORIENTATION_VERTICAL
                                                       : GTK_ORIENTATION_HORIZONTAL;
    GtkWidget *paned = gtk_paned_new(orientation);
    gtk_paned_pack1(GTK_PANED(paned), Space(50, 50), TRUE, FALSE);
    gtk_paned_pack2(GTK_PANED(paned), Space(50, 50), TRUE, FALSE);
    c->placed = c->measured = paned;
    c->partBox = HandleBox;
}

static void MakeNotebook(Cell *c, const char *state) {
    GtkWidget *nb = gtk_notebook_new();
    GtkPositionType side = Is(state, "bottom") ? GTK_POS_BOTTOM
                         : Is(state, "left")   ? GTK_POS_LEFT
                         : Is(state, "right")  ? GTK_POS_RIGHT : GTK_POS_TOP;
    gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), side);
    const char *tabs[] = {c->text, "Two"};
    for (int i = 0; i < 2; i++) {
        gtk_notebook_append_page(GTK_NOTEBOOK(nb), Space(100, 50), gtk_label_new(tabs[i]));
    }
    c->placed = c->measured = nb;
}

/* A list of three rows, the second selected, 120 px wide, without scroll
 * bars, in a sunken scrolled window as applications place one; headers
 * only for tree.heading, the column titled with the cell's text.  The
 * focused tree's look is :focus on the tree view itself. */
static void MakeTree(Cell *c, const char *state) {
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    const char *rows[] = {c->text, "Two", "Three"};
    for (int i = 0; i < 3; i++) {
        GtkTreeIter iter;
        gtk_list_store_append(store, &iter);
        gtk_list_store_set(store, &iter, 0, rows[i], -1);
    }
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), Is(state, "heading"));
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, c->text,
                                                gtk_cell_renderer_text_new(), "text", 0, NULL);
    GtkTreePath *second = gtk_tree_path_new_from_indices(1, -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), second);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree), second, NULL, FALSE);
    gtk_tree_path_free(second);
    gtk_widget_set_size_request(tree, 120, -1);
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), tree);
    c->placed = scrolled;
    c->measured = scrolled;
    c->flagged = tree;
    c->fakeFocus = Is(state, "focus");
}

/* The status bar's bottom-right corner, where GTK 2 painted its grip. */
static void CornerBox(Cell *c, GdkRectangle *box) {
    int width = gtk_widget_get_allocated_width(c->measured);
    int height = gtk_widget_get_allocated_height(c->measured);
    box->width = MIN(GRIP_SIZE, width);
    box->height = MIN(GRIP_SIZE, height);
    box->x = width - box->width;
    box->y = height - box->height;
}

static void MakeSizegrip(Cell *c, const char *state) {
    (void)state;
    GtkWidget *bar = gtk_statusbar_new();
    gtk_widget_set_size_request(bar, 100, -1);
    c->placed = c->measured = bar;
    c->partBox = CornerBox;
}

/* Each kind of cell, its maker and its states ("" for none; NUMBER for a
 * value from 0 to 100), the same as tools/cells.tcl knows. */
static const struct {
    const char *kind;
    void (*make)(Cell *c, const char *state);
    const char *states;
} makers[] = {
    {"button", MakeButton, "normal plain hover pressed focus default disabled"},
    {"tool", MakeTool, "idle hover pressed selected disabled"},
    {"menubutton", MakeMenubutton, "normal disabled"},
    {"check", MakeCheck, "off on hover mixed focus disabled disabledon"},
    {"radio", MakeRadio, "off on hover disabled disabledon"},
    {"label", MakeLabel, "normal disabled"},
    {"entry", MakeEntry, "normal focus readonly disabled"},
    {"spinbox", MakeSpinbox, "normal disabled"},
    {"combo", MakeCombo, "readonly editable disabled hover"},
    {"scale", MakeScale, "NUMBER hover disabled vertical"},
    {"progress", MakeProgress, "NUMBER vertical"},
    {"scrollbar", MakeScrollbar, "horizontal vertical disabled hover"},
    {"labelframe", MakeLabelframe, ""},
    {"sash", MakeSash, "horizontal vertical"},
    {"notebook", MakeNotebook, "top bottom left right"},
    {"tree", MakeTree, "focus unfocused heading"},
    {"sizegrip", MakeSizegrip, ""},
};

static gboolean IsPercent(const char *text) {
    char *end = NULL;
    long value = strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= 0 && value <= 100;
}

static gboolean KnownState(const char *states, const char *state) {
    if (*states == '\0') return *state == '\0';
    gchar **list = g_strsplit(states, " ", -1);
    gboolean known = FALSE;
    for (int i = 0; list[i] && !known; i++) {
        known = strcmp(list[i], state) == 0 || (strcmp(list[i], "NUMBER") == 0 && IsPercent(state));
    }
    g_strfreev(list);
    return known;
}

static gboolean MakeCell(Cell *c) {
    char kind[64];
    const char *dot = strchr(c->name, '.');
    size_t length = dot ? (size_t)(dot - c->name) : strlen(c->name);
    if (length >= sizeof kind) return FALSE;
    memcpy(kind, c->name, length);
    kind[length] = '\0';
    const char *state = dot ? dot + 1 : "";
    if (strchr(state, '.')) return FALSE;
    for (size_t i = 0; i < G_N_ELEMENTS(makers); i++) {
        if (strcmp(makers[i].kind, kind) == 0) {
            if (!KnownState(makers[i].states, state)) return FALSE;
            makers[i].make(c, state);
            return TRUE;
        }
    }
    return FALSE;
}

/* ---- the cell list ------------------------------------------------------- */

static gboolean ReadCells(const char *file) {
    FILE *f = fopen(file, "r");
    if (!f) {
        g_printerr("gtk3-cells: cannot read %s\n", file);
        return FALSE;
    }
    char line[512];
    while (fgets(line, sizeof line, f)) {
        char *p = line;
        while (*p == ' ' || *p == '\t') p++;
        if (*p == '#' || *p == '\n' || *p == '\0') continue;
        Cell c;
        memset(&c, 0, sizeof c);
        int used = 0;
        if (sscanf(p, "%63s %d %d %n", c.name, &c.x, &c.y, &used) != 3) {
            g_printerr("gtk3-cells: bad line in %s: %s", file, line);
            fclose(f);
            return FALSE;
        }
        g_strlcpy(c.text, p + used, sizeof c.text);
        g_strchomp(c.text);
        if (strcmp(c.text, "-") == 0) c.text[0] = '\0';
        cells = g_renew(Cell, cells, cellCount + 1);
        cells[cellCount++] = c;
    }
    fclose(f);
    return TRUE;
}

/* ---- places --------------------------------------------------------------- */

enum { CELL_GAP = 8 };

static gboolean Overlap(const GdkRectangle *a, const GdkRectangle *b) {
    return a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height
           && b->y < a->y + a->height;
}

/* The slots of the cell list leave room for GTK 2's widgets and Ttk's,
 * but several GTK 3 themes give some widgets a larger minimum (a progress
 * bar of at least 150 px, a notebook with wider tabs).  Such a cell would
 * paint over its neighbour and spoil both figures, so a cell whose natural
 * size reaches into an earlier one is moved right past it.  cell-diff
 * aligns each side's box by its own corner: the place does not change the
 * figures. */
static void MakeRoom(void) {
    GdkRectangle *rects = g_new(GdkRectangle, cellCount);
    for (int i = 0; i < cellCount; i++) {
        GtkRequisition natural;
        gtk_widget_get_preferred_size(cells[i].placed, NULL, &natural);
        rects[i] = (GdkRectangle){cells[i].x, cells[i].y, natural.width, natural.height};
        for (int j = 0; j < i; j++) {
            if (Overlap(&rects[i], &rects[j])) {
                rects[i].x = rects[j].x + rects[j].width + CELL_GAP;
                j = -1; /* moved: check against every earlier cell again */
            }
        }
        cells[i].x = rects[i].x;
    }
    g_free(rects);
}

/* ---- states given once the window is shown ------------------------------ */

/* What a widget with the keyboard focus is: GTK 3 keeps one focus widget
 * per window, so each focused cell is sent its own focus-in event, which
 * gives it :focus and has_focus (for the focus ring) without taking it
 * from the others. */
static void GiveFocus(GtkWidget *w) {
    gtk_widget_set_can_focus(w, TRUE);
    GdkEvent *event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.in = TRUE;
    event->focus_change.window = gtk_widget_get_window(w);
    if (event->focus_change.window) g_object_ref(event->focus_change.window);
    gtk_widget_send_focus_change(w, event);
    gdk_event_free(event);
}

static void ApplyStates(void) {
    for (int i = 0; i < cellCount; i++) {
        Cell *c = &cells[i];
        GtkWidget *target = c->flagged ? c->flagged : c->measured;
        if (c->fakeFocus) GiveFocus(target);
        if (c->flags) gtk_widget_set_state_flags(target, c->flags, FALSE);
        if (c->afterShow) c->afterShow(c);
    }
}

/* The active window's look, also when GTK 3 learns that the toplevel has
 * no focus; :backdrop is inherited by every widget. */
static void UnsetBackdrop(GtkWidget *window) {
    gtk_widget_unset_state_flags(window, GTK_STATE_FLAG_BACKDROP);
}

static gboolean KeepActiveLook(GtkWidget *window, GdkEventWindowState *event, gpointer data) {
    (void)event;
    (void)data;
    UnsetBackdrop(window);
    return FALSE;
}

/* ---- output -------------------------------------------------------------- */

static gboolean WriteBoxes(GtkWidget *window) {
    FILE *f = fopen(boxesFile, "w");
    if (!f) {
        g_printerr("gtk3-cells: cannot write %s\n", boxesFile);
        return FALSE;
    }
    for (int i = 0; i < cellCount; i++) {
        GtkWidget *w = cells[i].measured;
        GdkRectangle box = {0, 0, gtk_widget_get_allocated_width(w),
                            gtk_widget_get_allocated_height(w)};
        if (cells[i].partBox) cells[i].partBox(&cells[i], &box);
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(w, window, box.x, box.y, &x, &y);
        fprintf(f, "%s\t%d\t%d\t%d\t%d\n", cells[i].name, x, y, box.width, box.height);
    }
    return fclose(f) == 0;
}

static gboolean SavePng(GtkWidget *window) {
    GdkWindow *gdkWindow = gtk_widget_get_window(window);
    int w = gdk_window_get_width(gdkWindow), h = gdk_window_get_height(gdkWindow);
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_window(gdkWindow, 0, 0, w, h);
    GError *error = NULL;
    gboolean saved = pixbuf && gdk_pixbuf_save(pixbuf, pngFile, "png", &error, NULL);
    if (!saved) {
        g_printerr("gtk3-cells: cannot save %s: %s\n", pngFile, error ? error->message : "no pixels");
    }
    if (pixbuf) g_object_unref(pixbuf);
    return saved;
}

static gboolean SaveAndQuit(gpointer data) {
    GtkWidget *window = GTK_WIDGET(data);
    gdk_display_sync(gtk_widget_get_display(window));
    gboolean ok = TRUE;
    if (boxesFile) ok = WriteBoxes(window) && ok;
    if (pngFile) ok = SavePng(window) && ok;
    exit(ok ? 0 : 1);
    return FALSE;
}

/* The states of parts that exist, or are placed, only once the window has
 * been shown and allocated; then the screenshot, once those are drawn. */
static gboolean Settle(gpointer data) {
    GtkWidget *window = GTK_WIDGET(data);
    UnsetBackdrop(window);
    gtk_window_set_focus_visible(GTK_WINDOW(window), TRUE);
    ApplyStates();
    if (pngFile || boxesFile) g_timeout_add(250, SaveAndQuit, data);
    return FALSE;
}

static void ParkPointer(void) {
    GdkSeat *seat = gdk_display_get_default_seat(gdk_display_get_default());
    gdk_device_warp(gdk_seat_get_pointer(seat), gdk_screen_get_default(), PARK_X, PARK_Y);
}

int main(int argc, char **argv) {
    const char *cellsFile = NULL;
    const char *font = NULL;
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--cells") == 0 && i + 1 < argc) {
            cellsFile = argv[++i];
        } else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            pngFile = argv[++i];
        } else if (strcmp(argv[i], "--boxes") == 0 && i + 1 < argc) {
            boxesFile = argv[++i];
        } else if (strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            font = argv[++i];
        } else {
            cellsFile = NULL;
            break;
        }
    }
    if (!cellsFile) {
        g_printerr("usage: gtk3-cells --cells FILE [--png FILE] [--boxes FILE] [--font DESC]\n");
        return 2;
    }
    if (!ReadCells(cellsFile)) return 1;

    GtkSettings *settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-enable-animations", FALSE, NULL);
    if (font) g_object_set(settings, "gtk-font-name", font, NULL);

    ParkPointer();

    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "GTK 3 cells");
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    g_signal_connect_after(window, "window-state-event", G_CALLBACK(KeepActiveLook), NULL);
    GtkWidget *fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, WINDOW_WIDTH, WINDOW_HEIGHT);
    gtk_container_add(GTK_CONTAINER(window), fixed);
    for (int i = 0; i < cellCount; i++) {
        if (!MakeCell(&cells[i])) {
            g_printerr("gtk3-cells: no GTK widget for the cell %s\n", cells[i].name);
            return 1;
        }
        gtk_fixed_put(GTK_FIXED(fixed), cells[i].placed, cells[i].x, cells[i].y);
        if (cells[i].isDefault) gtk_widget_grab_default(cells[i].measured);
    }
    /* Shown, but the window not yet, to be measured: a hidden widget
     * asks for no room. */
    gtk_widget_show_all(fixed);
    MakeRoom();
    for (int i = 0; i < cellCount; i++) {
        gtk_fixed_move(GTK_FIXED(fixed), cells[i].placed, cells[i].x, cells[i].y);
    }
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    gtk_widget_show_all(window);
    /* Showing gives the first focusable widget the window's focus; none
     * should have it but the cells that show the focus look. */
    gtk_window_set_focus(GTK_WINDOW(window), NULL);
    g_timeout_add(100, Settle, window);
    gtk_main();
    return 0;
}
