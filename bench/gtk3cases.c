/*
 * gtk3cases.c --
 *   The GTK 3 side of the benchmark's frame cases, as bench/gtk2cases.c is
 *   the GTK 2 side: the same widgets as bench/cases.tcl builds in Tk, each
 *   in a GdkWindow of its own (a GtkEventBox with a visible window, as
 *   every Tk widget has its own X window), changed frame by frame as the
 *   Tk side changes them, and drawn by GTK 3 itself.  GTK 3 keeps a child
 *   GdkWindow on the client and paints a frame into one buffer for the
 *   toplevel, which it then copies to the window.
 *
 *   gtk3cases [--display D] CASE
 *     CASE: animation  50 progress bars and 50 scales, new values every frame;
 *           resize     a 10 x 10 grid of mixed widgets filling the window,
 *                      the window 2 pixels larger (then smaller) every frame;
 *           scroll     a tree view and a text view, each beside a scroll bar
 *                      of its own, both one row further every frame.
 *   On standard input it reads commands, one a line:
 *     run FRAMES BATCHES   prints BATCHES numbers on one line: microseconds
 *                          per frame, each over FRAMES frames; a frame is
 *                          the change, GDK's updates processed, pending
 *                          events handled as the main loop would, and one
 *                          XSync, as the Tk side ends each frame with one
 *                          round trip per connection;
 *     quit
 *   It prints "ready" once its window is shown and drawn.
 */
#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double NowUs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

static void Drain(void) {
    while (gtk_events_pending()) {
        gtk_main_iteration_do(FALSE);
    }
}

static GtkWidget *Boxed(GtkWidget *widget) {
    GtkWidget *box = gtk_event_box_new();
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), TRUE);
    gtk_container_add(GTK_CONTAINER(box), widget);
    return box;
}

/* ---- animation ---- */

static GtkWidget *progress[50];
static GtkWidget *scales[50];

/* The same places as the Tk side: five columns of 204 pixels, a progress
 * bar of 200 x 16 over a scale of 200 x 18 in each row of 38. */
static GtkWidget *BuildAnimation(void) {
    GtkWidget *fixed = gtk_fixed_new();
    for (int i = 0; i < 50; i++) {
        int x = i % 5 * 204, y = i / 5 * 38;
        progress[i] = gtk_progress_bar_new();
        GtkWidget *box = Boxed(progress[i]);
        gtk_widget_set_size_request(box, 200, 16);
        gtk_fixed_put(GTK_FIXED(fixed), box, x, y);
        scales[i] = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
        gtk_scale_set_draw_value(GTK_SCALE(scales[i]), FALSE);
        box = Boxed(scales[i]);
        gtk_widget_set_size_request(box, 200, 18);
        gtk_fixed_put(GTK_FIXED(fixed), box, x, y + 18);
    }
    gtk_widget_set_size_request(fixed, 1024, 400);
    return fixed;
}

/* Every widget its own value, every frame a new one (bench/cases.tcl's
 * formula: the Tk side numbers the bars 0, 2, 4 ... and the scales 1, 3, 5 ...). */
static double AnimationValue(int frame, int index) {
    double v = frame * 0.7 + index * 1.3;
    return v - floor(v / 100.0) * 100.0;
}

static void AnimationFrame(int frame) {
    for (int i = 0; i < 50; i++) {
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress[i]),
                                      AnimationValue(frame, 2 * i) / 100.0);
        gtk_range_set_value(GTK_RANGE(scales[i]), AnimationValue(frame, 2 * i + 1));
    }
}

/* ---- resize ---- */

static GtkWidget *window;
static const int GRID_WIDTH = 800, GRID_HEIGHT = 500;

static GtkWidget *GridWidget(int index) {
    char text[32];
    switch (index % 5) {
    case 0:
        snprintf(text, sizeof text, "Button %d", index);
        return gtk_button_new_with_label(text);
    case 1:
        snprintf(text, sizeof text, "Check %d", index);
        return gtk_check_button_new_with_label(text);
    case 2: {
        GtkWidget *entry = gtk_entry_new();
        snprintf(text, sizeof text, "Entry %d", index);
        gtk_entry_set_text(GTK_ENTRY(entry), text);
        return entry;
    }
    case 3: {
        GtkWidget *bar = gtk_progress_bar_new();
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(bar), 0.4);
        return bar;
    }
    default: {
        GtkWidget *scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
        gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
        gtk_range_set_value(GTK_RANGE(scale), 40);
        return scale;
    }
    }
}

static GtkWidget *BuildResize(void) {
    GtkWidget *table = gtk_grid_new();
    gtk_grid_set_row_homogeneous(GTK_GRID(table), TRUE);
    gtk_grid_set_column_homogeneous(GTK_GRID(table), TRUE);
    for (int i = 0; i < 100; i++) {
        GtkWidget *box = Boxed(GridWidget(i));
        /* Small enough that the window's size alone decides the cells'. */
        gtk_widget_set_size_request(box, 10, 10);
        gtk_widget_set_hexpand(box, TRUE);
        gtk_widget_set_vexpand(box, TRUE);
        gtk_grid_attach(GTK_GRID(table), box, i % 10, i / 10, 1, 1);
    }
    gtk_window_set_default_size(GTK_WINDOW(window), GRID_WIDTH, GRID_HEIGHT);
    return table;
}

/* Forty steps out, forty back, as the Tk side steps. */
static int ResizeOffset(int frame) {
    int phase = frame % 80;
    return 2 * (phase < 40 ? phase : 80 - phase);
}

static void ResizeFrame(int frame) {
    int width = GRID_WIDTH + ResizeOffset(frame), height = GRID_HEIGHT + ResizeOffset(frame);
    gtk_window_resize(GTK_WINDOW(window), width, height);
    /* The new size arrives with the server's ConfigureNotify; the frame is
     * done once the window has taken it and its children are allocated. */
    Display *display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (int tries = 0; tries < 1000; tries++) {
        XSync(display, False);
        Drain();
        GtkAllocation a;
        gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window)), &a);
        if (a.width == width && a.height == height) {
            break;
        }
    }
}

/* ---- scroll ---- */

static GtkAdjustment *treeAdjustment;
static GtkAdjustment *textAdjustment;

static GtkWidget *BuildTree(void) {
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    char text[32];
    for (int i = 0; i < 300; i++) {
        GtkTreeIter iter;
        snprintf(text, sizeof text, "Row %d", i);
        gtk_list_store_append(store, &iter);
        gtk_list_store_set(store, &iter, 0, text, -1);
    }
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "Name",
                                                gtk_cell_renderer_text_new(), "text", 0,
                                                NULL);
    return tree;
}

static GtkWidget *BuildText(void) {
    GtkWidget *view = gtk_text_view_new();
    GString *text = g_string_new(NULL);
    for (int i = 0; i < 500; i++) {
        g_string_append_printf(text, "Line %d of the text beside the tree view\n", i);
    }
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text->str, -1);
    g_string_free(text, TRUE);
    return view;
}

/* A view and its scroll bar side by side, the bar driving the view's
 * vertical adjustment, as a Ttk scroll bar drives a Tk view. */
static GtkWidget *Scrolled(GtkWidget *view, GtkAdjustment **adjustment) {
    GtkAdjustment *adj = GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 1, 1, 1));
    g_object_set(view, "vadjustment", adj, NULL);
    *adjustment = adj;
    GtkWidget *hbox = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    GtkWidget *box = Boxed(view);
    gtk_widget_set_size_request(box, 300, 400);
    gtk_box_pack_start(GTK_BOX(hbox), box, FALSE, FALSE, 0);
    GtkWidget *bar = Boxed(gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, adj));
    gtk_widget_set_size_request(bar, 16, 400);
    gtk_box_pack_start(GTK_BOX(hbox), bar, FALSE, FALSE, 0);
    return hbox;
}

static GtkWidget *BuildScroll(void) {
    GtkWidget *hbox = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    gtk_box_pack_start(GTK_BOX(hbox), Scrolled(BuildTree(), &treeAdjustment), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(hbox), Scrolled(BuildText(), &textAdjustment), FALSE, FALSE, 0);
    return hbox;
}

/* One row further, back to the top at the end. */
static void Step(GtkAdjustment *adj) {
    double value = gtk_adjustment_get_value(adj) + gtk_adjustment_get_step_increment(adj);
    if (value > gtk_adjustment_get_upper(adj) - gtk_adjustment_get_page_size(adj)) {
        value = gtk_adjustment_get_lower(adj);
    }
    gtk_adjustment_set_value(adj, value);
}

static void ScrollFrame(int frame) {
    (void)frame;
    Step(treeAdjustment);
    Step(textAdjustment);
}

/* ---- the frame loop ---- */

typedef struct Case {
    const char *name;
    GtkWidget *(*build)(void);
    void (*frame)(int frame);
} Case;

static const Case cases[] = {
    {"animation", BuildAnimation, AnimationFrame},
    {"resize", BuildResize, ResizeFrame},
    {"scroll", BuildScroll, ScrollFrame},
};

static void Settle(Display *display) {
    Drain();
    gdk_window_process_all_updates();
    XSync(display, False);
}

int main(int argc, char **argv) {
    if (!gtk_init_check(&argc, &argv) || argc != 2) {
        fprintf(stderr, "usage: gtk3cases [--display D] animation|resize|scroll\n");
        return 2;
    }
    const Case *c = NULL;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        if (strcmp(argv[1], cases[i].name) == 0) {
            c = &cases[i];
        }
    }
    if (c == NULL) {
        fprintf(stderr, "gtk3cases: unknown case %s\n", argv[1]);
        return 2;
    }
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    gtk_container_add(GTK_CONTAINER(window), c->build());
    gtk_widget_show_all(window);

    Display *display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (int i = 0; i < 50 || !gtk_widget_get_mapped(window); i++) {
        Settle(display);
        g_usleep(2000);
    }
    printf("ready\n");
    fflush(stdout);

    char line[256];
    int frame = 0;
    while (fgets(line, sizeof line, stdin)) {
        int frames, batches;
        if (strncmp(line, "quit", 4) == 0) {
            break;
        }
        if (sscanf(line, "run %d %d", &frames, &batches) != 2 || frames <= 0) {
            printf("error: %s", line);
            fflush(stdout);
            continue;
        }
        for (int b = 0; b < batches; b++) {
            Settle(display);
            double t0 = NowUs();
            for (int f = 0; f < frames; f++, frame++) {
                c->frame(frame);
                gdk_window_process_all_updates();
                Drain();
                XSync(display, False);
            }
            printf("%s%.1f", b ? " " : "", (NowUs() - t0) / frames);
        }
        printf("\n");
        fflush(stdout);
    }
    return 0;
}
