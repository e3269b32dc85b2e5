/*
 * lumoVex_FrameLook.cpp --
 *   A draw's look read from its paint record and hidden widget, and the
 *   hidden widget written back on a hit (see lumoVex_FrameLook.h).
 */
#include "lumoVex_FrameLook.h"
#include "lumoVex_LookCache.h"

#include <cstring>

/* What a paint step may have left on the shared widget that the next paint
 * reads. */
static void WidgetAsFound(GtkWidget *widget, LumoVex_Look *look) {
    look->flags = GTK_WIDGET_FLAGS(widget);
    look->widgetState = GTK_WIDGET_STATE(widget);
    look->direction = gtk_widget_get_direction(widget);
    look->allocation[0] = widget->allocation.x;
    look->allocation[1] = widget->allocation.y;
    look->allocation[2] = widget->allocation.width;
    look->allocation[3] = widget->allocation.height;
    gtk_widget_get_size_request(widget, &look->request[0], &look->request[1]);
    if (GTK_IS_RANGE(widget)) {
        GtkAdjustment *adjustment = gtk_range_get_adjustment(GTK_RANGE(widget));
        look->values[0] = adjustment->value;
        look->values[1] = adjustment->lower;
        look->values[2] = adjustment->upper;
        look->values[3] = adjustment->page_size;
        look->toggle[0] = gtk_range_get_inverted(GTK_RANGE(widget));
    } else if (GTK_IS_PROGRESS_BAR(widget)) {
        look->values[0] = gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(widget));
        look->side = gtk_progress_bar_get_orientation(GTK_PROGRESS_BAR(widget));
    } else if (GTK_IS_NOTEBOOK(widget)) {
        look->side = gtk_notebook_get_tab_pos(GTK_NOTEBOOK(widget));
    } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
        GtkToggleButton *toggle = GTK_TOGGLE_BUTTON(widget);
        look->toggle[0] = gtk_toggle_button_get_active(toggle);
        look->toggle[1] = gtk_toggle_button_get_inconsistent(toggle);
        look->toggle[2] = gtk_toggle_button_get_mode(toggle);
    }
}

/* Blanks what of the widget as found the look's key leaves out. */
static void LeaveOut(LumoVex_Look *look, unsigned int ignores) {
    if (ignores & LUMOVEX_LOOK_NO_ADJUSTMENT) {
        look->values[0] = look->values[3] = 0.0;
    }
    if (ignores & LUMOVEX_LOOK_NO_PLACE) {
        look->allocation[0] = look->allocation[1] = 0;
    }
}

/* What was left out of the key is taken as it is now: the describe step
 * wrote it for this draw, or the paint overrode it and put it back. */
static void TakeLeftOut(LumoVex_Look *after, const LumoVex_Look &now, unsigned int ignores) {
    if (ignores & LUMOVEX_LOOK_NO_ADJUSTMENT) {
        after->values[0] = now.values[0];
        after->values[3] = now.values[3];
    }
    if (ignores & LUMOVEX_LOOK_NO_PLACE) {
        after->allocation[0] = now.allocation[0];
        after->allocation[1] = now.allocation[1];
    }
}

/*
 * A hit leaves the hidden widget as the paint would have: a later paint of
 * another element may read what this one wrote.  The widget was found as
 * `before` says (read again, as the kept look leaves some of it out), so
 * only what the paint changed is written again, with the calls a paint
 * makes.
 */
static void LeaveAsPainted(GtkWidget *widget, const LumoVex_Look &before,
                           const LumoVex_Look &after) {
    if (widget == NULL) {
        return;
    }
    GTK_WIDGET_FLAGS(widget) = after.flags;
    if (after.widgetState != before.widgetState) {
        gtk_widget_set_state(widget, (GtkStateType)after.widgetState);
    }
    if (after.direction != before.direction) {
        gtk_widget_set_direction(widget, (GtkTextDirection)after.direction);
    }
    if (memcmp(after.request, before.request, sizeof(after.request)) != 0) {
        gtk_widget_set_size_request(widget, after.request[0], after.request[1]);
    }
    if (memcmp(after.allocation, before.allocation, sizeof(after.allocation)) != 0) {
        /* Assigned, as the paints assign it: allocating a container would
         * lay out its children afresh, which the paint never did. */
        widget->allocation.x = after.allocation[0];
        widget->allocation.y = after.allocation[1];
        widget->allocation.width = after.allocation[2];
        widget->allocation.height = after.allocation[3];
    }
    if (GTK_IS_RANGE(widget)) {
        if (after.values[0] != before.values[0]) {
            gtk_adjustment_set_value(gtk_range_get_adjustment(GTK_RANGE(widget)),
                                     after.values[0]);
        }
    } else if (GTK_IS_PROGRESS_BAR(widget)) {
        if (after.values[0] != before.values[0]) {
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget), after.values[0]);
        }
        if (after.side != before.side) {
            gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(widget),
                                             (GtkProgressBarOrientation)after.side);
        }
    } else if (GTK_IS_NOTEBOOK(widget)) {
        if (after.side != before.side) {
            gtk_notebook_set_tab_pos(GTK_NOTEBOOK(widget), (GtkPositionType)after.side);
        }
    } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
        GtkToggleButton *toggle = GTK_TOGGLE_BUTTON(widget);
        toggle->active = after.toggle[0];
        if (after.toggle[1] != before.toggle[1]) {
            gtk_toggle_button_set_inconsistent(toggle, after.toggle[1]);
        }
        if (after.toggle[2] != before.toggle[2]) {
            gtk_toggle_button_set_mode(toggle, after.toggle[2]);
        }
    }
}

int LumoVex_LookOf(const LumoVex_Paint &p, const LumoVex_ElementLook &element,
                   LumoVex_Look *look) {
    if (!LumoVex_KeyHolds(&p.lookKey)) {
        LumoVex_LookCacheUncacheable();
        return 0;
    }
    memset(look, 0, sizeof(*look));
    look->paint = (const void *)element.paint;
    look->getter = (const void *)element.getter;
    /* The same paint steps may be drawn with another preamble, state table
     * or part, which changes what they paint. */
    look->preamble = element.preamble;
    look->states = (const void *)element.states;
    look->part = element.part;
    look->cache = p.cache;
    look->widget = p.widget;
    look->style = p.style;
    look->widgetStyle = LumoVex_WidgetStyle(p);
    look->display = Tk_Display(p.tkwin);
    look->screen = Tk_ScreenNumber(p.tkwin);
    look->depth = Tk_Depth(p.tkwin);
    look->state = p.state;
    look->width = p.width;
    look->height = p.height;
    look->copyHeight = p.copyHeight;
    look->described = p.lookKey;
    if (p.widget) {
        WidgetAsFound(p.widget, look);
        LeaveOut(look, p.lookIgnores);
    }
    look->ignores = p.lookIgnores;
    return 1;
}

void LumoVex_LookAfterPaint(const LumoVex_Paint &p, LumoVex_Look *after) {
    memset(after, 0, sizeof(*after));
    if (p.widget) {
        WidgetAsFound(p.widget, after);
    }
}

void LumoVex_LeaveAsKept(const LumoVex_Paint &p, const LumoVex_Look &look,
                         const LumoVex_Look &kept) {
    if (p.widget == NULL) {
        return;
    }
    /* `look` was read off the widget by LumoVex_LookOf just before this
     * draw, and nothing has written on it since: only a look that leaves
     * something out must be read again for the whole of it. */
    LumoVex_Look now = look, after = kept;
    if (look.ignores != 0) {
        memset(&now, 0, sizeof(now));
        WidgetAsFound(p.widget, &now);
    }
    TakeLeftOut(&after, now, look.ignores);
    LeaveAsPainted(p.widget, now, after);
}
