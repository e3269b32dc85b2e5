/*
 * gtk-cells.c --
 *   The GTK 2 half of the side-by-side cells: every cell of tools/cells.txt
 *   as the real GTK widget in the same condition as the Ttk widget that
 *   tools/cells.tcl draws, at its size request, placed where the file says.
 *
 *   gtk-cells --cells FILE [--png FILE] [--boxes FILE]
 *
 *   --cells FILE  the cell list
 *   --png FILE    draw once, save the window to FILE and exit
 *   --boxes FILE  write each cell's box there: name, x, y, width, height in
 *                 the window's coordinates, tab-separated; the box is the
 *                 widget's allocation, or the part a cell measures (a
 *                 paned window's handle, a status bar's resize grip)
 *
 * States that a pointer or keyboard would produce (prelight, a depressed
 * button, focus) are set directly on the widgets, and a slider's prelight
 * by an enter event over it; the pointer is parked outside the window
 * first, so that no real enter or leave event resets them.
 */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { WINDOW_WIDTH = 880, WINDOW_HEIGHT = 660, PARK_X = 1023, PARK_Y = 767 };

typedef struct Cell {
    char name[64];
    char text[64];
    int x, y;
    GtkWidget *placed;   /* what goes into the window */
    GtkWidget *measured; /* whose allocation is the cell's box */
    gboolean fakeFocus;  /* HAS_FOCUS, set once the window is shown */
    gboolean isDefault;  /* the window's default, once it is in the window */
    void (*afterShow)(struct Cell *c); /* for states of parts made on showing */
    /* The box, in the measured widget's coordinates, where it is not the
     * whole widget. */
    void (*partBox)(struct Cell *c, GdkRectangle *box);
} Cell;

static const char *pngFile = NULL;
static const char *boxesFile = NULL;
static Cell *cells = NULL;
static int cellCount = 0;

/* ---- states ------------------------------------------------------------- */

/* A GtkButton (and its check and radio subclasses, which pick their
 * indicator's state from in_button) with the pointer over it. */
static void Prelight(GtkWidget *w) {
    if (GTK_IS_BUTTON(w)) GTK_BUTTON(w)->in_button = TRUE;
    gtk_widget_set_state(w, GTK_STATE_PRELIGHT);
}

/* What a GtkButton is while the mouse button is held over it. */
static void Depress(GtkWidget *button) {
    GTK_BUTTON(button)->in_button = TRUE;
    GTK_BUTTON(button)->button_down = TRUE;
    GTK_BUTTON(button)->depressed = TRUE;
    gtk_widget_set_state(button, GTK_STATE_ACTIVE);
    /* GTK moves a depressed button's child by its child displacement when
     * it allocates the button; setting the flag alone does not. */
    gtk_widget_queue_resize(button);
}

/* A button held down from the start does not stay down: by the time the
 * window is drawn it has been released and is painted prelit.  So it is
 * held down once the window is shown. */
static void DepressAfterShow(Cell *c) {
    Depress(c->measured);
}

static gboolean Is(const char *state, const char *name) {
    return strcmp(state, name) == 0;
}

/* ---- the cells ---------------------------------------------------------- */

static void MakeButton(Cell *c, const char *state) {
    GtkWidget *b = gtk_button_new_with_label(c->text);
    /* A Ttk button's -default normal: one that can become the default. */
    if (!Is(state, "plain")) gtk_widget_set_can_default(b, TRUE);
    if (Is(state, "hover")) Prelight(b);
    if (Is(state, "pressed")) c->afterShow = DepressAfterShow;
    if (Is(state, "focus")) c->fakeFocus = TRUE;
    if (Is(state, "default")) c->isDefault = TRUE;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(b, FALSE);
    c->placed = c->measured = b;
}

static void ExposeChild(GtkWidget *child, gpointer data) {
    GtkWidget *toolbar = gtk_widget_get_parent(child);
    gtk_container_propagate_expose(GTK_CONTAINER(toolbar), child, (GdkEventExpose *)data);
}

/* Draws the tool bar's items but not the tool bar's own box (a gradient in
 * several themes): a Ttk tool button has no tool bar behind it, only the
 * window's background. */
static gboolean ExposeItemsOnly(GtkWidget *toolbar, GdkEventExpose *event, gpointer data) {
    (void)data;
    gtk_container_forall(GTK_CONTAINER(toolbar), ExposeChild, event);
    return TRUE;
}

static void MakeTool(Cell *c, const char *state) {
    GtkWidget *toolbar = gtk_toolbar_new();
    g_signal_connect(toolbar, "expose-event", G_CALLBACK(ExposeItemsOnly), NULL);
    gtk_toolbar_set_style(GTK_TOOLBAR(toolbar), GTK_TOOLBAR_TEXT);
    gtk_toolbar_set_show_arrow(GTK_TOOLBAR(toolbar), FALSE);
    GtkToolItem *item = Is(state, "selected") ? gtk_toggle_tool_button_new()
                                              : gtk_tool_button_new(NULL, NULL);
    gtk_tool_button_set_label(GTK_TOOL_BUTTON(item), c->text);
    gtk_toolbar_insert(GTK_TOOLBAR(toolbar), item, -1);
    GtkWidget *button = gtk_bin_get_child(GTK_BIN(item));
    if (Is(state, "hover")) Prelight(button);
    if (Is(state, "pressed")) c->afterShow = DepressAfterShow;
    if (Is(state, "selected"))
        gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(item), TRUE);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(GTK_WIDGET(item), FALSE);
    c->placed = toolbar;
    c->measured = button;
}

static void FindToggleButton(GtkWidget *w, gpointer data) {
    if (GTK_IS_TOGGLE_BUTTON(w)) *(GtkWidget **)data = w;
}

/* The combo box's own toggle button carries its prelight.  It is an
 * internal child, made when the combo box gets its style. */
static void PrelightComboButton(Cell *c) {
    GtkWidget *button = NULL;
    gtk_container_forall(GTK_CONTAINER(c->measured), FindToggleButton, &button);
    if (button) Prelight(button);
}

static void MakeMenubutton(Cell *c, const char *state) {
    GtkWidget *combo = gtk_combo_box_new_text();
    gtk_combo_box_append_text(GTK_COMBO_BOX(combo), c->text);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(combo, FALSE);
    c->placed = c->measured = combo;
}

static void MakeCheck(Cell *c, const char *state) {
    GtkWidget *b = gtk_check_button_new_with_label(c->text);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), Is(state, "on") || Is(state, "disabledon"));
    if (Is(state, "hover")) Prelight(b);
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
    if (Is(state, "hover")) Prelight(b);
    if (Is(state, "disabled") || Is(state, "disabledon")) gtk_widget_set_sensitive(b, FALSE);
    c->placed = c->measured = b;
}

static void MakeLabel(Cell *c, const char *state) {
    GtkWidget *l = gtk_label_new(c->text);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(l, FALSE);
    c->placed = c->measured = l;
}

/* A focused GtkEntry shows its text cursor; a Ttk entry with the focus state
 * but without the keyboard focus never does.  Both are compared in the
 * cursor's off phase. */
static void HideCursor(Cell *c) {
    GTK_ENTRY(c->measured)->cursor_visible = FALSE;
    gtk_widget_queue_draw(c->measured);
}

static void MakeEntry(Cell *c, const char *state) {
    GtkWidget *e = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(e), c->text);
    gtk_widget_set_size_request(e, 140, -1);
    if (Is(state, "focus")) {
        c->fakeFocus = TRUE;
        c->afterShow = HideCursor;
    }
    if (Is(state, "readonly")) gtk_editable_set_editable(GTK_EDITABLE(e), FALSE);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(e, FALSE);
    c->placed = c->measured = e;
}

static void MakeSpinbox(Cell *c, const char *state) {
    GtkWidget *s = gtk_spin_button_new_with_range(0, 10, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(s), atof(c->text));
    gtk_widget_set_size_request(s, 140, -1);
    if (Is(state, "disabled")) gtk_widget_set_sensitive(s, FALSE);
    c->placed = c->measured = s;
}

static void MakeCombo(Cell *c, const char *state) {
    gboolean readonly = Is(state, "readonly") || Is(state, "hover");
    GtkWidget *combo = readonly ? gtk_combo_box_new_text() : gtk_combo_box_entry_new_text();
    const char *items[] = {c->text, "Alpha", "Beta"};
    for (int i = 0; i < 3; i++) gtk_combo_box_append_text(GTK_COMBO_BOX(combo), items[i]);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    gtk_widget_set_size_request(combo, 140, -1);
    if (Is(state, "hover")) c->afterShow = PrelightComboButton;
    if (Is(state, "disabled")) gtk_widget_set_sensitive(combo, FALSE);
    c->placed = c->measured = combo;
}

/* The pointer over a range's slider, as GtkRange learns it from an enter
 * event: it prelights the slider alone. */
static void HoverSlider(Cell *c) {
    GtkRange *range = GTK_RANGE(c->measured);
    GtkAllocation *a = &c->measured->allocation;
    gint start = 0, end = 0;
    gtk_range_get_slider_range(range, &start, &end);
    gboolean vertical = gtk_orientable_get_orientation(GTK_ORIENTABLE(range))
                        == GTK_ORIENTATION_VERTICAL;
    GdkEvent *event = gdk_event_new(GDK_ENTER_NOTIFY);
    event->crossing.window = g_object_ref(range->event_window);
    event->crossing.send_event = TRUE;
    event->crossing.time = GDK_CURRENT_TIME;
    event->crossing.x = vertical ? a->width / 2 : (start + end) / 2;
    event->crossing.y = vertical ? (start + end) / 2 : a->height / 2;
    event->crossing.mode = GDK_CROSSING_NORMAL;
    event->crossing.detail = GDK_NOTIFY_NONLINEAR;
    gtk_widget_event(c->measured, event);
    gdk_event_free(event);
}

static void MakeScale(Cell *c, const char *state) {
    GtkWidget *s;
    if (Is(state, "vertical")) {
        s = gtk_vscale_new_with_range(0, 100, 1);
        gtk_range_set_value(GTK_RANGE(s), 30);
        gtk_widget_set_size_request(s, -1, 100);
    } else {
        s = gtk_hscale_new_with_range(0, 100, 1);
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
        gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(p), GTK_PROGRESS_BOTTOM_TO_TOP);
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), 0.5);
        gtk_widget_set_size_request(p, -1, 100);
    } else {
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), atof(state) / 100.0);
        gtk_widget_set_size_request(p, 120, -1);
    }
    c->placed = c->measured = p;
}

static void MakeScrollbar(Cell *c, const char *state) {
    GtkObject *adj = gtk_adjustment_new(0.2, 0, 1, 0.01, 0.3, 0.3);
    GtkWidget *s;
    if (Is(state, "vertical")) {
        s = gtk_vscrollbar_new(GTK_ADJUSTMENT(adj));
        gtk_widget_set_size_request(s, -1, 100);
    } else {
        s = gtk_hscrollbar_new(GTK_ADJUSTMENT(adj));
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

/* The handle between the paned widget's two children. */
static void HandleBox(Cell *c, GdkRectangle *box) {
    GtkPaned *paned = GTK_PANED(c->measured);
    GtkAllocation *whole = &c->measured->allocation;
    GtkAllocation *first = &gtk_paned_get_child1(paned)->allocation;
    GtkAllocation *second = &gtk_paned_get_child2(paned)->allocation;
    if (GTK_IS_HPANED(paned)) {
        box->x = first->x + first->width - whole->x;
        box->width = second->x - first->x - first->width;
    } else {
        box->y = first->y + first->height - whole->y;
        box->height = second->y - first->y - first->height;
    }
}

static void MakeSash(Cell *c, const char *state) {
    GtkWidget *paned = Is(state, "vertical") ? gtk_vpaned_new() : gtk_hpaned_new();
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

/* The focused tree's look: HAS_FOCUS on the tree view itself, inside its
 * scrolled window, which is what picks the selected row's state. */
static void FocusTree(Cell *c) {
    GtkWidget *tree = gtk_bin_get_child(GTK_BIN(c->measured));
    gtk_widget_set_can_focus(tree, TRUE);
    GTK_WIDGET_SET_FLAGS(tree, GTK_HAS_FOCUS);
    gtk_widget_queue_draw(tree);
}

/* A list of three rows, the second selected, 120 px wide, without scroll
 * bars, in a sunken scrolled window as applications place one; headers
 * only for tree.heading, the column titled with the cell's text. */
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
    gtk_tree_path_free(second);
    gtk_widget_set_size_request(tree, 120, -1);
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scrolled), tree);
    c->placed = c->measured = scrolled;
    if (Is(state, "focus")) c->afterShow = FocusTree;
}

/* Where GtkStatusbar paints its resize grip: the bottom-right corner,
 * 18 px or less, short of its frame's thickness. */
static void GripBox(Cell *c, GdkRectangle *box) {
    GtkWidget *w = c->measured;
    int width = MIN(18, w->allocation.width);
    int height = MIN(18, w->allocation.height - w->style->ythickness);
    box->x = w->allocation.width - width;
    box->y = w->allocation.height - height;
    box->width = width - w->style->xthickness;
    box->height = height - w->style->ythickness;
}

static void MakeSizegrip(Cell *c, const char *state) {
    (void)state;
    GtkWidget *bar = gtk_statusbar_new();
    gtk_statusbar_set_has_resize_grip(GTK_STATUSBAR(bar), TRUE);
    gtk_widget_set_size_request(bar, 100, -1);
    c->placed = c->measured = bar;
    c->partBox = GripBox;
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
        g_printerr("gtk-cells: cannot read %s\n", file);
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
            g_printerr("gtk-cells: bad line in %s: %s", file, line);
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

/* ---- output -------------------------------------------------------------- */

static gboolean WriteBoxes(GtkWidget *window) {
    FILE *f = fopen(boxesFile, "w");
    if (!f) {
        g_printerr("gtk-cells: cannot write %s\n", boxesFile);
        return FALSE;
    }
    for (int i = 0; i < cellCount; i++) {
        GtkWidget *w = cells[i].measured;
        GdkRectangle box = {0, 0, w->allocation.width, w->allocation.height};
        if (cells[i].partBox) cells[i].partBox(&cells[i], &box);
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(w, window, box.x, box.y, &x, &y);
        fprintf(f, "%s\t%d\t%d\t%d\t%d\n", cells[i].name, x, y, box.width, box.height);
    }
    return fclose(f) == 0;
}

static gboolean SavePng(GtkWidget *window) {
    int w, h;
    gdk_drawable_get_size(window->window, &w, &h);
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_drawable(NULL, window->window, NULL, 0, 0, 0, 0, w, h);
    GError *error = NULL;
    gboolean saved = pixbuf && gdk_pixbuf_save(pixbuf, pngFile, "png", &error, NULL);
    if (!saved) {
        g_printerr("gtk-cells: cannot save %s: %s\n", pngFile, error ? error->message : "no pixels");
    }
    if (pixbuf) g_object_unref(pixbuf);
    return saved;
}

static gboolean SaveAndQuit(gpointer data) {
    GtkWidget *window = GTK_WIDGET(data);
    gdk_window_process_all_updates();
    gdk_flush();
    gboolean ok = TRUE;
    if (boxesFile) ok = WriteBoxes(window) && ok;
    if (pngFile) ok = SavePng(window) && ok;
    exit(ok ? 0 : 1);
    return FALSE;
}

/* States of parts that exist, or are placed, only once the window has been
 * shown and allocated; then the screenshot, once those are drawn. */
static gboolean Settle(gpointer data) {
    for (int i = 0; i < cellCount; i++) {
        if (cells[i].afterShow) cells[i].afterShow(&cells[i]);
    }
    if (pngFile || boxesFile) g_timeout_add(250, SaveAndQuit, data);
    return FALSE;
}

int main(int argc, char **argv) {
    const char *cellsFile = NULL;
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--cells") == 0 && i + 1 < argc) {
            cellsFile = argv[++i];
        } else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            pngFile = argv[++i];
        } else if (strcmp(argv[i], "--boxes") == 0 && i + 1 < argc) {
            boxesFile = argv[++i];
        } else {
            cellsFile = NULL;
            break;
        }
    }
    if (!cellsFile) {
        g_printerr("usage: gtk-cells --cells FILE [--png FILE] [--boxes FILE]\n");
        return 2;
    }
    if (!ReadCells(cellsFile)) return 1;

    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), PARK_X, PARK_Y);

    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "GTK cells");
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    GtkWidget *fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, WINDOW_WIDTH, WINDOW_HEIGHT);
    gtk_container_add(GTK_CONTAINER(window), fixed);
    for (int i = 0; i < cellCount; i++) {
        if (!MakeCell(&cells[i])) {
            g_printerr("gtk-cells: no GTK widget for the cell %s\n", cells[i].name);
            return 1;
        }
        gtk_fixed_put(GTK_FIXED(fixed), cells[i].placed, cells[i].x, cells[i].y);
        if (cells[i].isDefault) gtk_widget_grab_default(cells[i].measured);
    }
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    gtk_widget_show_all(window);
    /* Showing gives the first focusable widget the window's focus; none
     * should have it but the cells that show the focus look. */
    gtk_window_set_focus(GTK_WINDOW(window), NULL);
    for (int i = 0; i < cellCount; i++) {
        if (cells[i].fakeFocus) {
            gtk_widget_set_can_focus(cells[i].measured, TRUE);
            GTK_WIDGET_SET_FLAGS(cells[i].measured, GTK_HAS_FOCUS);
            gtk_widget_queue_draw(cells[i].measured);
        }
    }
    g_timeout_add(100, Settle, window);
    gtk_main();
    return 0;
}
