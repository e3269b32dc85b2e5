/*
 * gtk2mix.c --
 *   A plain GTK 2 application showing the benchmark's widget mix, for the
 *   side-by-side comparison: the same widgets, sizes and places as the Tk
 *   window of bench.tcl, each in its own X window (a GtkEventBox with a
 *   visible window), as every Tk widget has its own.
 *
 *   gtk2mix [--display D] LAYOUT
 *     LAYOUT: one widget a line, "kind x y width height".
 *   On standard input it reads commands, one a line:
 *     run REDRAWS BATCHES   prints BATCHES numbers on one line: microseconds
 *                           per widget redraw, each over REDRAWS redraws of
 *                           every widget (invalidate every window, let GDK
 *                           process the updates, then pending events as the
 *                           main loop would), one XSync per batch;
 *     quit
 *   It prints "ready" once its window is shown and drawn.
 */
#include <gtk/gtk.h>
#include <gdk/gdkx.h>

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

static GtkWidget *MakeWidget(const char *kind, int index, GSList **radioGroup) {
    char text[64];
    if (strcmp(kind, "button") == 0) {
        snprintf(text, sizeof text, "Button %d", index);
        return gtk_button_new_with_label(text);
    }
    if (strcmp(kind, "check") == 0) {
        snprintf(text, sizeof text, "Check %d", index);
        GtkWidget *w = gtk_check_button_new_with_label(text);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), index % 2 == 0);
        return w;
    }
    if (strcmp(kind, "radio") == 0) {
        snprintf(text, sizeof text, "Radio %d", index);
        if (index % 4 == 0) {
            *radioGroup = NULL;
        }
        GtkWidget *w = gtk_radio_button_new_with_label(*radioGroup, text);
        *radioGroup = gtk_radio_button_get_group(GTK_RADIO_BUTTON(w));
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), index % 4 == 0);
        return w;
    }
    if (strcmp(kind, "entry") == 0) {
        snprintf(text, sizeof text, "Entry %d", index);
        GtkWidget *w = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(w), text);
        return w;
    }
    if (strcmp(kind, "combo") == 0 || strcmp(kind, "combo_ro") == 0) {
        int editable = strcmp(kind, "combo") == 0;
        GtkWidget *w = editable ? gtk_combo_box_entry_new_text() : gtk_combo_box_new_text();
        for (int i = 1; i <= 3; i++) {
            snprintf(text, sizeof text, "Choice %d", i);
            gtk_combo_box_append_text(GTK_COMBO_BOX(w), text);
        }
        gtk_combo_box_set_active(GTK_COMBO_BOX(w), 0);
        return w;
    }
    if (strcmp(kind, "hscroll") == 0 || strcmp(kind, "vscroll") == 0) {
        GtkObject *adj = gtk_adjustment_new(0.2, 0, 1, 0.1, 0.3, 0.3);
        return kind[0] == 'h' ? gtk_hscrollbar_new(GTK_ADJUSTMENT(adj))
                              : gtk_vscrollbar_new(GTK_ADJUSTMENT(adj));
    }
    if (strcmp(kind, "hscale") == 0 || strcmp(kind, "vscale") == 0) {
        GtkWidget *w = kind[0] == 'h' ? gtk_hscale_new_with_range(0, 100, 1)
                                      : gtk_vscale_new_with_range(0, 100, 1);
        gtk_scale_set_draw_value(GTK_SCALE(w), FALSE);
        gtk_range_set_value(GTK_RANGE(w), 40);
        return w;
    }
    if (strcmp(kind, "hprogress") == 0 || strcmp(kind, "vprogress") == 0) {
        GtkWidget *w = gtk_progress_bar_new();
        gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(w), kind[0] == 'h'
                                                                  ? GTK_PROGRESS_LEFT_TO_RIGHT
                                                                  : GTK_PROGRESS_BOTTOM_TO_TOP);
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(w), 0.4);
        return w;
    }
    if (strcmp(kind, "notebook") == 0) {
        GtkWidget *w = gtk_notebook_new();
        for (int i = 1; i <= 3; i++) {
            snprintf(text, sizeof text, "Tab %d", i);
            gtk_notebook_append_page(GTK_NOTEBOOK(w), gtk_label_new(""), gtk_label_new(text));
        }
        return w;
    }
    return NULL;
}

int main(int argc, char **argv) {
    if (!gtk_init_check(&argc, &argv) || argc != 2) {
        fprintf(stderr, "usage: gtk2mix [--display D] LAYOUT\n");
        return 2;
    }
    FILE *layout = fopen(argv[1], "r");
    if (layout == NULL) {
        perror(argv[1]);
        return 2;
    }
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    GtkWidget *fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), fixed);

    GPtrArray *boxes = g_ptr_array_new();
    GSList *radioGroup = NULL;
    char kind[32];
    int x, y, w, h, maxX = 0, maxY = 0;
    while (fscanf(layout, "%31s %d %d %d %d", kind, &x, &y, &w, &h) == 5) {
        GtkWidget *widget = MakeWidget(kind, (int)boxes->len, &radioGroup);
        if (widget == NULL) {
            fprintf(stderr, "gtk2mix: unknown kind %s\n", kind);
            return 2;
        }
        GtkWidget *box = gtk_event_box_new();
        gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), TRUE);
        gtk_container_add(GTK_CONTAINER(box), widget);
        gtk_widget_set_size_request(box, w, h);
        gtk_fixed_put(GTK_FIXED(fixed), box, x, y);
        g_ptr_array_add(boxes, box);
        if (x + w > maxX) maxX = x + w;
        if (y + h > maxY) maxY = y + h;
    }
    fclose(layout);
    gtk_widget_set_size_request(fixed, maxX, maxY);
    gtk_widget_show_all(window);

    Display *display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (int i = 0; i < 50 || !GTK_WIDGET_MAPPED(window); i++) {
        Drain();
        gdk_window_process_all_updates();
        XSync(display, False);
        g_usleep(2000);
    }
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        int redraws, batches;
        if (strncmp(line, "quit", 4) == 0) {
            break;
        }
        if (sscanf(line, "run %d %d", &redraws, &batches) != 2) {
            printf("error: %s", line);
            fflush(stdout);
            continue;
        }
        for (int b = 0; b < batches; b++) {
            Drain();
            gdk_window_process_all_updates();
            XSync(display, False);
            double t0 = NowUs();
            for (int r = 0; r < redraws; r++) {
                for (guint i = 0; i < boxes->len; i++) {
                    GtkWidget *box = g_ptr_array_index(boxes, i);
                    gdk_window_invalidate_rect(box->window, NULL, TRUE);
                }
                gdk_window_process_all_updates();
                /* What the main loop does between frames: send, and take in
                 * what the server sent (cairo reuses its upload buffers
                 * only once it has seen the server done with them). */
                Drain();
            }
            XSync(display, False);
            double perWidget = (NowUs() - t0) / ((double)redraws * boxes->len);
            printf("%s%.2f", b ? " " : "", perWidget);
        }
        printf("\n");
        fflush(stdout);
    }
    return 0;
}
