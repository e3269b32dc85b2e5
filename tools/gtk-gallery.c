/*
 * gtk-gallery.c --
 *   The widgets of demo/gallery.tcl in a real GTK 2 window, laid out the
 *   same way, so that lumovex can be compared with GTK itself.
 *
 *   gtk-gallery [--theme NAME] [--png FILE]
 *
 *   --theme NAME  use that GTK theme (as the application's own setting,
 *                 which outranks resource files and the desktop's)
 *   --png FILE    draw once, save the window to FILE and exit
 *
 * States that a real pointer or keyboard would produce (prelight, focus,
 * a pressed button) are set directly on the widgets.
 */
#include <gtk/gtk.h>
#include <stdlib.h>
#include <string.h>

/* Builds one window of GTK widgets frozen in chosen states, then leaves it on screen or saves its
   picture. main reads the options, sets the theme, and has one function per group of widgets build
   its part, which Section frames and packs into a left or right column. Combo button states can't
   be set while building, so Buttons queues them in comboStates and SetComboButtonStates applies
   them once the window is shown. pngFile links main to SaveAndQuit: NULL means stay open until
   closed, otherwise a timer saves the window there and ends the process. */
static const char *pngFile = NULL;

/* ---- helpers ----------------------------------------------------------- */

static GtkWidget *Section(GtkWidget *box, const char *title, GtkWidget *child) {
    GtkWidget *frame = gtk_frame_new(title);
    gtk_container_set_border_width(GTK_CONTAINER(child), 4);
    gtk_container_add(GTK_CONTAINER(frame), child);
    gtk_box_pack_start(GTK_BOX(box), frame, FALSE, FALSE, 2);
    return frame;
}

/* The table starts with a single cell because gtk_table_attach enlarges it whenever a widget is
   placed beyond the present edge. Callers can therefore add rows and columns without declaring a
   size first. */
static GtkWidget *Table(void) {
    GtkWidget *table = gtk_table_new(1, 1, FALSE);
    gtk_table_set_row_spacings(GTK_TABLE(table), 2);
    gtk_table_set_col_spacings(GTK_TABLE(table), 4);
    return table;
}

static void Put(GtkWidget *table, GtkWidget *w, int col, int row) {
    gtk_table_attach(GTK_TABLE(table), w, col, col + 1, row, row + 1,
                     GTK_FILL, GTK_FILL, 0, 0);
}

/* Shows the focus look without taking the keyboard focus. */
static void FakeFocus(GtkWidget *w) {
    GTK_WIDGET_SET_FLAGS(w, GTK_CAN_FOCUS);
    GTK_WIDGET_SET_FLAGS(w, GTK_HAS_FOCUS);
}

/* Keeps a state that GTK would otherwise reset on the next event. */
static gboolean KeepPrelight(GtkWidget *w, GdkEvent *event, gpointer data) {
    (void)event;
    (void)data;
    if (GTK_WIDGET_STATE(w) != GTK_STATE_PRELIGHT) {
        gtk_widget_set_state(w, GTK_STATE_PRELIGHT);
    }
    return FALSE;
}

/* A check or radio button takes its indicator's state from in_button. */
static void Prelight(GtkWidget *w) {
    /* The type check is needed because Ranges also passes a scale, which has no in_button field;
       casting that to GtkButton would write into unrelated memory. */
    if (GTK_IS_BUTTON(w)) GTK_BUTTON(w)->in_button = TRUE;
    gtk_widget_set_state(w, GTK_STATE_PRELIGHT);
    g_signal_connect(w, "leave-notify-event", G_CALLBACK(KeepPrelight), NULL);
}

/* Combo boxes whose own button carries a state.  That button is an
 * internal child made when the combo box gets its style, so the state is
 * set once the window is shown. */
static GSList *comboStates = NULL;

/* Callback for gtk_container_forall; data points to the caller's GtkWidget pointer. It is left
   untouched when nothing matches, so the caller must start it at NULL, and with several matches
   the last one wins. */
static void FindToggleButton(GtkWidget *w, gpointer data) {
    if (GTK_IS_TOGGLE_BUTTON(w)) *(GtkWidget **)data = w;
}

/* Must run after gtk_widget_show_all, since the search depends on the internal buttons being
   there. Entries come out in the reverse of the order they were queued, which doesn't matter as
   each combo box is handled on its own. */
static void SetComboButtonStates(void) {
    for (GSList *l = comboStates; l; l = l->next) {
        GtkWidget *combo = GTK_WIDGET(l->data), *button = NULL;
        /* gtk_container_forall also visits internal children, which gtk_container_foreach would
           leave out, and the button sought here is one of those. */
        gtk_container_forall(GTK_CONTAINER(combo), FindToggleButton, &button);
        if (!button) continue;
        /* The state was stored as an integer packed into a pointer by Buttons, which queues only
           prelight and active combo boxes. The other branch can therefore take anything that isn't
           prelight to be active. */
        if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(combo), "state")) == GTK_STATE_PRELIGHT) {
            Prelight(button);
        } else {
            gtk_widget_set_state(button, GTK_STATE_ACTIVE);
        }
    }
}

/* ---- sections ---------------------------------------------------------- */

static GtkWidget *Buttons(void) {
    GtkWidget *table = Table();
    const char *labels[] = {"Normal", "Active", "Pressed", "Focus", "Disabled", "Default"};
    for (int i = 0; i < 6; i++) {
        /* The third button is a toggle button because its active state keeps the pressed look
           without a mouse button being held down. */
        GtkWidget *b = i == 2 ? gtk_toggle_button_new_with_label(labels[i])
                              : gtk_button_new_with_label(labels[i]);
        switch (i) {
        case 1: Prelight(b); break;
        case 2: gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(b), TRUE); break;
        case 3: FakeFocus(b); break;
        case 4: gtk_widget_set_sensitive(b, FALSE); break;
        case 5:
            /* The flags are set directly because the button is not inside a window yet, and
               gtk_widget_grab_default needs a toplevel window to work on. */
            GTK_WIDGET_SET_FLAGS(b, GTK_CAN_DEFAULT);
            GTK_WIDGET_SET_FLAGS(b, GTK_HAS_DEFAULT);
            break;
        }
        Put(table, b, i, 0);
    }

    GtkWidget *toolbar = gtk_toolbar_new();
    gtk_toolbar_set_style(GTK_TOOLBAR(toolbar), GTK_TOOLBAR_TEXT);
    /* Without an overflow arrow the toolbar asks for room for all its items, instead of moving
       some of them into a menu when space is short. */
    gtk_toolbar_set_show_arrow(GTK_TOOLBAR(toolbar), FALSE);
    const char *tools[] = {"Tool", "Hover", "Pressed", "Checked", "Disabled"};
    for (int i = 0; i < 5; i++) {
        GtkToolItem *item = i >= 2 && i <= 3 ? gtk_toggle_tool_button_new()
                                             : gtk_tool_button_new(NULL, NULL);
        /* The label is set afterwards for both kinds of item, as gtk_toggle_tool_button_new takes
           no label argument. */
        gtk_tool_button_set_label(GTK_TOOL_BUTTON(item), tools[i]);
        gtk_toolbar_insert(GTK_TOOLBAR(toolbar), item, -1);
        /* A tool item is only a wrapper; the button that draws the hover look is its child, so
           Prelight has to be given that child and not the item. */
        GtkWidget *button = gtk_bin_get_child(GTK_BIN(item));
        if (i == 1) Prelight(button);
        if (i == 2 || i == 3)
            gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(item), TRUE);
        if (i == 4) gtk_widget_set_sensitive(GTK_WIDGET(item), FALSE);
    }
    gtk_table_attach(GTK_TABLE(table), toolbar, 0, 6, 1, 2, GTK_FILL, GTK_FILL, 0, 0);

    const char *menus[] = {"Menu", "Hover", "Pressed", "Disabled"};
    GtkWidget *row = gtk_hbox_new(FALSE, 4);
    for (int i = 0; i < 4; i++) {
        GtkWidget *combo = gtk_combo_box_new_text();
        gtk_combo_box_append_text(GTK_COMBO_BOX(combo), menus[i]);
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
        if (i == 3) gtk_widget_set_sensitive(combo, FALSE);
        gtk_box_pack_start(GTK_BOX(row), combo, FALSE, FALSE, 0);
        /* Only the hover and pressed combo boxes are queued. Their state travels as object data
           under the key "state", which SetComboButtonStates reads back, so both places must use
           the same key. */
        if (i == 1 || i == 2) {
            g_object_set_data(G_OBJECT(combo), "state",
                              GINT_TO_POINTER(i == 1 ? GTK_STATE_PRELIGHT : GTK_STATE_ACTIVE));
            comboStates = g_slist_prepend(comboStates, combo);
        }
    }
    gtk_table_attach(GTK_TABLE(table), row, 0, 6, 2, 3, GTK_FILL, GTK_FILL, 0, 0);
    return table;
}

/* Seven check buttons in row 0 and seven radio buttons in row 1 share the columns, so matching
   states line up. As in Buttons, the index decides the state. */
static GtkWidget *Checks(void) {
    GtkWidget *table = Table();
    const char *checks[] = {"Off", "On", "Hover", "Mixed", "Focus", "Disabled", "Disabled on"};
    for (int i = 0; i < 7; i++) {
        GtkWidget *c = gtk_check_button_new_with_label(checks[i]);
        /* Indexes 1, 4 and 6 are checked: "On", "Focus" and "Disabled on". */
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c), i == 1 || i == 4 || i == 6);
        if (i == 2) Prelight(c);
        if (i == 3) gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(c), TRUE);
        if (i == 4) FakeFocus(c);
        if (i >= 5) gtk_widget_set_sensitive(c, FALSE);
        Put(table, c, i, 0);
    }
    const char *radios[] = {"A", "B", "Hover", "Pressed", "Focus", "Disabled", "Disabled on"};
    GSList *group = NULL;
    for (int i = 0; i < 7; i++) {
        GtkWidget *r = gtk_radio_button_new_with_label(group, radios[i]);
        /* The group has to be fetched again after each button, because adding a member changes the
           head of the list. The NULL passed for the first button starts a new group. */
        group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(r));
        if (i == 2) Prelight(r);
        if (i == 3) gtk_widget_set_state(r, GTK_STATE_ACTIVE);
        if (i == 4) FakeFocus(r);
        if (i >= 5) gtk_widget_set_sensitive(r, FALSE);
        Put(table, r, i, 1);
    }
    return table;
}

/* Each row shows one state across four columns: label, entry, combo box and spin button. The
   widgets are created alike first, and the tests at the end of the loop then change those of rows
   1 to 3. */
static GtkWidget *Fields(void) {
    GtkWidget *table = Table();
    const char *rows[] = {"Normal", "Focus", "Read-only", "Disabled"};
    for (int i = 0; i < 4; i++) {
        GtkWidget *label = gtk_label_new(rows[i]);
        /* Puts the text at the left edge and halfway down. This shows because Put fills the cell,
           making a short label as wide as the longest one in its column. */
        gtk_misc_set_alignment(GTK_MISC(label), 0, 0.5);
        Put(table, label, 0, i);

        GtkWidget *entry = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 12);
        gtk_entry_set_text(GTK_ENTRY(entry), "Entry text");
        Put(table, entry, 1, i);

        /* The read-only row uses a combo box without an entry, where a value can be picked but not
           typed. The other rows use the variant with an editable entry. */
        GtkWidget *combo = i == 2 ? gtk_combo_box_new_text() : gtk_combo_box_entry_new_text();
        const char *items[] = {"Combobox", "Alpha", "Beta", "Gamma"};
        for (int k = 0; k < 4; k++) gtk_combo_box_append_text(GTK_COMBO_BOX(combo), items[k]);
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
        Put(table, combo, 2, i);

        GtkWidget *spin = gtk_spin_button_new_with_range(0, 10, 1);
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 5);
        Put(table, spin, 3, i);

        if (i == 1) {
            FakeFocus(entry);
            /* Offsets 0 to 5 select the word "Entry" of "Entry text", so the row shows the
               selection colours as well. */
            gtk_editable_select_region(GTK_EDITABLE(entry), 0, 5);
            /* The child of a combo box with an entry is that entry, which is what draws the focus.
               This holds for row 1 but would not for row 2, whose combo box has none. */
            FakeFocus(gtk_bin_get_child(GTK_BIN(combo)));
        }
        if (i == 2) {
            gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
            gtk_editable_set_editable(GTK_EDITABLE(spin), FALSE);
        }
        if (i == 3) {
            gtk_widget_set_sensitive(entry, FALSE);
            gtk_widget_set_sensitive(combo, FALSE);
            gtk_widget_set_sensitive(spin, FALSE);
        }
    }
    return table;
}

/* Both labels share one row and the separator goes below it; a vertical box gives its children its
   full width, so the line spans the section. */
static GtkWidget *Labels(void) {
    GtkWidget *box = gtk_vbox_new(FALSE, 2);
    GtkWidget *row = gtk_hbox_new(FALSE, 8);
    GtkWidget *a = gtk_label_new("Label");
    GtkWidget *b = gtk_label_new("Disabled label");
    gtk_widget_set_sensitive(b, FALSE);
    gtk_box_pack_start(GTK_BOX(row), a, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(row), b, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), row, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk_hseparator_new(), FALSE, FALSE, 2);
    return box;
}

/* What the Tk gallery shows with classic widgets, in GTK's own widgets. */
static GtkWidget *Plain(void) {
    GtkWidget *table = Table();
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    const char *fruit[] = {"Apple", "Banana", "Cherry", "Damson"};
    for (int i = 0; i < 4; i++) {
        GtkTreeIter it;
        gtk_list_store_append(store, &it);
        gtk_list_store_set(store, &it, 0, fruit[i], -1);
    }
    GtkWidget *list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(list), FALSE);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(list), -1, "", 
        gtk_cell_renderer_text_new(), "text", 0, NULL);
    /* Paths count from 0, so "1" is the second row, "Banana". The path is owned here and must be
       freed once the selection has used it. */
    GtkTreePath *path = gtk_tree_path_new_from_string("1");
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(list)), path);
    gtk_tree_path_free(path);
    GtkWidget *listFrame = gtk_scrolled_window_new(NULL, NULL);
    /* With both policies set to never, no scrollbars appear and the scrolled window serves as the
       sunken border around the list. The text view below is wrapped in the same way. */
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(listFrame), GTK_POLICY_NEVER,
                                   GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(listFrame), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(listFrame), list);
    Put(table, listFrame, 0, 0);

    GtkWidget *text = gtk_text_view_new();
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(text), GTK_WRAP_WORD);
    GtkTextBuffer *buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text));
    gtk_text_buffer_set_text(buffer, "GTK text view with a selection.", -1);
    GtkTextIter start, end;
    gtk_text_buffer_get_iter_at_offset(buffer, &start, 0);
    /* The end offset is exclusive: 0 to 8 covers the eight characters of "GTK text". */
    gtk_text_buffer_get_iter_at_offset(buffer, &end, 8);
    gtk_text_buffer_select_range(buffer, &start, &end);
    gtk_widget_set_size_request(text, 130, 70);
    GtkWidget *textFrame = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(textFrame), GTK_POLICY_NEVER,
                                   GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(textFrame), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(textFrame), text);
    Put(table, textFrame, 1, 0);

    Put(table, gtk_button_new_with_label("GTK button"), 0, 1);
    GtkWidget *check = gtk_check_button_new_with_label("GTK check");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), TRUE);
    Put(table, check, 1, 1);
    GtkWidget *scale = gtk_hscale_new_with_range(0, 10, 1);
    gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
    gtk_widget_set_size_request(scale, 80, -1);
    Put(table, scale, 0, 2);
    return table;
}

/* Takes the visible part as two fractions, with 0 <= first <= last <= 1, and turns them into a
   value and a page size. For 0.4 and 0.6 the value is 0.4 and the page 0.2, so the slider covers
   the stretch from 40% to 60% of the trough. For 0.8 and 1.0 value plus page reaches the upper
   limit, so the slider sits at the far end. */
static GtkWidget *Scrollbar(gboolean horizontal, double first, double last) {
    GtkObject *adj = gtk_adjustment_new(first, 0, 1, 0.01, last - first, last - first);
    GtkWidget *sb = horizontal ? gtk_hscrollbar_new(GTK_ADJUSTMENT(adj))
                               : gtk_vscrollbar_new(GTK_ADJUSTMENT(adj));
    return sb;
}

/* Column 0 stacks the horizontal widgets: scrollbars in rows 0 to 3, scales in 4 to 6, progress
   bars in 7 to 9 and the pulsing bar in 10. The vertical widgets stand to the right, each spanning
   rows 0 to 7. Adding a horizontal widget means shifting the row numbers of those below it. */
static GtkWidget *Ranges(void) {
    GtkWidget *table = Table();
    double h[][2] = {{0.0, 0.2}, {0.4, 0.6}, {0.8, 1.0}, {0.3, 0.5}};
    for (int i = 0; i < 4; i++) {
        GtkWidget *sb = Scrollbar(TRUE, h[i][0], h[i][1]);
        if (i == 3) gtk_widget_set_sensitive(sb, FALSE);
        /* GTK_EXPAND on these cells lets column 0 take the spare width, and the other widgets in
           that column stretch with it through GTK_FILL. */
        gtk_table_attach(GTK_TABLE(table), sb, 0, 1, i, i + 1, GTK_FILL | GTK_EXPAND, GTK_FILL, 0, 0);
    }
    double v[][2] = {{0.0, 0.3}, {0.35, 0.65}, {0.7, 1.0}};
    /* Runs on across the vertical widgets: scrollbars take columns 1 to 3, scales 4 and 5, and the
       final value 6 is used for the vertical progress bar. */
    int col = 1;
    for (int i = 0; i < 3; i++, col++) {
        GtkWidget *sb = Scrollbar(FALSE, v[i][0], v[i][1]);
        if (i == 2) gtk_widget_set_sensitive(sb, FALSE);
        gtk_table_attach(GTK_TABLE(table), sb, col, col + 1, 0, 8, GTK_FILL, GTK_FILL, 0, 0);
    }
    int values[] = {0, 50, 100};
    for (int i = 0; i < 3; i++) {
        GtkWidget *s = gtk_hscale_new_with_range(0, 100, 1);
        gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
        gtk_range_set_value(GTK_RANGE(s), values[i]);
        /* -1 leaves that dimension to the widget's own request, so the theme still decides how
           thick the scale is. */
        gtk_widget_set_size_request(s, 120, -1);
        if (i == 1) Prelight(s);
        if (i == 2) gtk_widget_set_sensitive(s, FALSE);
        gtk_table_attach(GTK_TABLE(table), s, 0, 1, 4 + i, 5 + i, GTK_FILL, GTK_FILL, 0, 0);
    }
    int vvalues[] = {30, 70};
    for (int i = 0; i < 2; i++, col++) {
        GtkWidget *s = gtk_vscale_new_with_range(0, 100, 1);
        gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
        gtk_range_set_value(GTK_RANGE(s), vvalues[i]);
        gtk_widget_set_size_request(s, -1, 100);
        if (i == 1) gtk_widget_set_sensitive(s, FALSE);
        gtk_table_attach(GTK_TABLE(table), s, col, col + 1, 0, 8, GTK_FILL, GTK_FILL, 0, 0);
    }
    double fractions[] = {0.0, 0.35, 1.0};
    for (int i = 0; i < 3; i++) {
        GtkWidget *p = gtk_progress_bar_new();
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p), fractions[i]);
        gtk_widget_set_size_request(p, 120, -1);
        gtk_table_attach(GTK_TABLE(table), p, 0, 1, 7 + i, 8 + i, GTK_FILL, GTK_FILL, 0, 0);
    }
    GtkWidget *pulse = gtk_progress_bar_new();
    gtk_progress_bar_set_pulse_step(GTK_PROGRESS_BAR(pulse), 0.1);
    /* A single pulse is enough to switch the bar from showing a fraction to showing a moving
       block. No timer follows, so the block stays put and screenshots are repeatable. */
    gtk_progress_bar_pulse(GTK_PROGRESS_BAR(pulse));
    gtk_table_attach(GTK_TABLE(table), pulse, 0, 1, 10, 11, GTK_FILL, GTK_FILL, 0, 0);
    GtkWidget *vp = gtk_progress_bar_new();
    gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(vp), GTK_PROGRESS_BOTTOM_TO_TOP);
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(vp), 0.6);
    gtk_widget_set_size_request(vp, -1, 100);
    gtk_table_attach(GTK_TABLE(table), vp, col, col + 1, 0, 8, GTK_FILL, GTK_FILL, 0, 0);
    return table;
}

static GtkWidget *Notebooks(void) {
    GtkWidget *table = Table();
    /* Runs parallel to names: entry i gives the tab side, and names[i] the letter shown on the
       pages. */
    GtkPositionType sides[] = {GTK_POS_TOP, GTK_POS_BOTTOM, GTK_POS_LEFT, GTK_POS_RIGHT};
    const char *names[] = {"n", "s", "w", "e"};
    for (int i = 0; i < 4; i++) {
        GtkWidget *nb = gtk_notebook_new();
        gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), sides[i]);
        const char *tabs[] = {"One", "Two", "Off"};
        for (int t = 0; t < 3; t++) {
            char text[32];
            g_snprintf(text, sizeof text, "Side %s", names[i]);
            GtkWidget *page = gtk_label_new(text);
            gtk_widget_set_size_request(page, 96, 34);
            GtkWidget *tab = gtk_label_new(tabs[t]);
            gtk_notebook_append_page(GTK_NOTEBOOK(nb), page, tab);
            if (t == 2) gtk_widget_set_sensitive(tab, FALSE);
        }
        /* Fills a grid of two by two, row by row: i = 2, with tabs on the left, gives column 0 and
           row 1. */
        Put(table, nb, i % 2, i / 2);
    }
    return table;
}

/* Puts a tree view beside two paned windows stacked on each other. The tree takes the spare width,
   while the panes keep the width they ask for. */
static GtkWidget *Trees(void) {
    GtkWidget *box = gtk_hbox_new(FALSE, 6);
    GtkTreeStore *store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    GtkTreeIter dir, it;
    gtk_tree_store_append(store, &dir, NULL);
    gtk_tree_store_set(store, &dir, 0, "Documents", 1, "", 2, "Folder", -1);
    gtk_tree_store_append(store, &it, &dir);
    gtk_tree_store_set(store, &it, 0, "letter.txt", 1, "4 KB", 2, "File", -1);
    gtk_tree_store_append(store, &it, &dir);
    gtk_tree_store_set(store, &it, 0, "report.pdf", 1, "120 KB", 2, "File", -1);
    /* Copies the iterator for "report.pdf" before the next append overwrites it. Tree store
       iterators stay valid while their row exists, so the copy can be used once the view is built. */
    GtkTreeIter selected = it;
    gtk_tree_store_append(store, &it, NULL);
    gtk_tree_store_set(store, &it, 0, "Music", 1, "", 2, "Folder", -1);
    gtk_tree_store_append(store, &it, NULL);
    gtk_tree_store_set(store, &it, 0, "notes.txt", 1, "1 KB", 2, "File", -1);
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    const char *titles[] = {"Name", "Size", "Kind"};
    int widths[] = {110, 55, 50};
    for (int c = 0; c < 3; c++) {
        GtkCellRenderer *r = gtk_cell_renderer_text_new();
        if (c == 1) g_object_set(r, "xalign", 1.0, NULL);
        GtkTreeViewColumn *col = gtk_tree_view_column_new_with_attributes(titles[c], r, "text", c, NULL);
        /* The widths set below only count with fixed sizing; otherwise the columns would follow
           their contents. */
        gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(col, widths[c]);
        gtk_tree_view_append_column(GTK_TREE_VIEW(tree), col);
    }
    /* Must come before the selection: the selected row is a child of "Documents", and a row under
       a collapsed parent can't be selected. */
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), &selected);
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    /* The vertical scrollbar is shown even if the rows fit in the 120 pixels set below. With no
       horizontal one, the width comes from the columns. */
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_ALWAYS);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scrolled), tree);
    gtk_widget_set_size_request(scrolled, -1, 120);
    gtk_box_pack_start(GTK_BOX(box), scrolled, TRUE, TRUE, 0);

    GtkWidget *panes = gtk_vbox_new(FALSE, 4);
    GtkWidget *hp = gtk_hpaned_new();
    gtk_paned_pack1(GTK_PANED(hp), gtk_label_new("L"), TRUE, TRUE);
    gtk_paned_pack2(GTK_PANED(hp), gtk_label_new("R"), TRUE, TRUE);
    gtk_widget_set_size_request(hp, 90, 40);
    GtkWidget *vp = gtk_vpaned_new();
    gtk_paned_pack1(GTK_PANED(vp), gtk_label_new("Top"), TRUE, TRUE);
    gtk_paned_pack2(GTK_PANED(vp), gtk_label_new("Bottom"), TRUE, TRUE);
    gtk_widget_set_size_request(vp, 90, 60);
    gtk_box_pack_start(GTK_BOX(panes), hp, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(panes), vp, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), panes, FALSE, FALSE, 0);
    return box;
}

/* Each menu gets a single "Open" item. The menus are windows of their own that pop up on demand,
   so they take no space in the layout and don't appear in the screenshot. */
static GtkWidget *MenuBar(void) {
    GtkWidget *bar = gtk_menu_bar_new();
    const char *menus[] = {"File", "Edit"};
    for (int i = 0; i < 2; i++) {
        GtkWidget *item = gtk_menu_item_new_with_label(menus[i]);
        GtkWidget *menu = gtk_menu_new();
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("Open"));
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
    }
    return bar;
}

/* ---- screenshot ---------------------------------------------------------- */

static gboolean SaveAndQuit(gpointer data) {
    GtkWidget *window = GTK_WIDGET(data);
    /* Pending redraws are carried out at once, and gdk_flush then waits for the X server to deal
       with them. Reading the pixels any earlier could catch a half-drawn window. */
    gdk_window_process_all_updates();
    gdk_flush();
    int w, h;
    gdk_drawable_get_size(window->window, &w, &h);
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_drawable(NULL, window->window, NULL,
                                                     0, 0, 0, 0, w, h);
    int status = 1;
    GError *error = NULL;
    /* If no pixels could be fetched, the save is never tried and error stays NULL, which is why
       the failure message has its own text for that case. */
    if (pixbuf && gdk_pixbuf_save(pixbuf, pngFile, "png", &error, NULL)) {
        status = 0;
        gchar *name = NULL;
        g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, NULL);
        g_print("gtk-gallery: GTK theme %s: %dx%d -> %s\n", name ? name : "", w, h, pngFile);
        g_free(name);
    } else {
        g_printerr("gtk-gallery: cannot save %s: %s\n", pngFile,
                   error ? error->message : "no pixels");
    }
    if (pixbuf) g_object_unref(pixbuf);
    gtk_main_quit();
    /* Leaving the main loop alone would let main return 0, so a failed save would look like
       success to a calling script. exit carries the real status out. */
    exit(status);
    return FALSE;
}

int main(int argc, char **argv) {
    const char *theme = NULL;
    /* Comes first because it opens the display that the settings and widgets depend on. It also
       removes the options GTK itself understands from argv, so the loop below sees only what is
       left. */
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; i++) {
        /* An option given last without its value fails the second test and ends in the usage
           message with status 2, so argv is never read past its end. */
        if (strcmp(argv[i], "--theme") == 0 && i + 1 < argc) {
            theme = argv[++i];
        } else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            pngFile = argv[++i];
        } else {
            g_printerr("usage: gtk-gallery [--theme NAME] [--png FILE]\n");
            return 2;
        }
    }
    if (theme) {
        g_object_set(gtk_settings_get_default(), "gtk-theme-name", theme, NULL);
    }
    gchar *themeName = NULL, *fontName = NULL;
    /* Read back after any --theme has been applied, so the title and the info line show the name
       in force, even when it came from the desktop. Both strings are copies that have to be freed. */
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &themeName,
                 "gtk-font-name", &fontName, NULL);

    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    char title[256];
    g_snprintf(title, sizeof title, "GTK gallery: %s", themeName ? themeName : "");
    gtk_window_set_title(GTK_WINDOW(window), title);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

    GtkWidget *outer = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), outer);
    gtk_box_pack_start(GTK_BOX(outer), MenuBar(), FALSE, FALSE, 0);

    GtkWidget *body = gtk_vbox_new(FALSE, 4);
    gtk_container_set_border_width(GTK_CONTAINER(body), 4);
    gtk_box_pack_start(GTK_BOX(outer), body, TRUE, TRUE, 0);

    GtkWidget *top = gtk_hbox_new(FALSE, 8);
    char info[512];
    g_snprintf(info, sizeof info, "GTK theme: %s    Font: %s", themeName ? themeName : "",
               fontName ? fontName : "");
    gtk_box_pack_start(GTK_BOX(top), gtk_label_new(info), FALSE, FALSE, 4);
    gtk_box_pack_end(GTK_BOX(top), gtk_statusbar_new(), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(body), top, FALSE, FALSE, 0);

    GtkWidget *columns = gtk_hbox_new(FALSE, 4);
    gtk_box_pack_start(GTK_BOX(body), columns, TRUE, TRUE, 0);
    GtkWidget *left = gtk_vbox_new(FALSE, 0);
    GtkWidget *right = gtk_vbox_new(FALSE, 0);
    gtk_box_pack_start(GTK_BOX(columns), left, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(columns), right, TRUE, TRUE, 0);

    Section(left, "Buttons, tool buttons, menu buttons", Buttons());
    Section(left, "Check and radio buttons", Checks());
    Section(left, "Entries, comboboxes, spinboxes", Fields());
    Section(left, "Labels", Labels());
    Section(left, "GTK's own list, text and buttons", Plain());
    Section(right, "Scrollbars, scales, progress bars", Ranges());
    Section(right, "Notebooks, tabs on every side", Notebooks());
    Section(right, "Tree view, paned windows", Trees());

    /* Safe to release here, since the names were already formatted into title and info and nothing
       keeps the pointers. */
    g_free(themeName);
    g_free(fontName);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    gtk_widget_show_all(window);
    /* No real keyboard focus: the focus look is only where it was asked for. */
    gtk_window_set_focus(GTK_WINDOW(window), NULL);
    /* Placed after gtk_widget_show_all because the combo boxes have their internal buttons by
       then, and before gtk_main so that the states are set before the first events are handled. */
    SetComboButtonStates();
    if (pngFile) {
        /* The 400 ms let the main loop map and draw the window first. The callback can't run
           before gtk_main starts. */
        g_timeout_add(400, SaveAndQuit, window);
    }
    /* Without --png this returns when the window is destroyed, through the "destroy" handler
       connected above. */
    gtk_main();
    return 0;
}
