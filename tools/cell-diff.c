/*
 * cell-diff.c --
 *   The figures of the side-by-side cells: for each cell, the mean absolute
 *   pixel difference between two screenshots over the cell's box, and the
 *   difference of the two boxes' sizes.
 *
 *   cell-diff [--theme NAME] [--pictures DIR] A.png A.boxes B.png B.boxes
 *
 * With --pictures, each cell also gets DIR/CELL.png, four times enlarged:
 * A's box, B's box and their difference (white where equal, darker where
 * they differ), all over the same union.
 *
 * A box file has one line per cell: name, x, y, width, height (window
 * coordinates, tab- or space-separated).  The two boxes of a cell are
 * aligned by their top-left corners and compared over their union (the
 * wider width by the taller height), so that a widget drawn smaller than
 * the other counts the background it leaves uncovered.  Pixels of the
 * union that fall outside either screenshot are left out.
 *
 * Writes one tab-separated line per cell of B, in B's order:
 *   theme  cell  meandiff  dw  dh  aw  ah  bw  bh
 * meandiff is over the red, green and blue channels (0-255); dw and dh are
 * A's width and height less B's.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
    char name[64];
    int x, y, width, height;
} Box;

typedef struct {
    Box *boxes;
    int count;
} BoxList;

static gboolean ReadBoxes(const char *file, BoxList *list) {
    FILE *f = fopen(file, "r");
    if (!f) {
        fprintf(stderr, "cell-diff: cannot read %s\n", file);
        return FALSE;
    }
    char line[512];
    list->boxes = NULL;
    list->count = 0;
    while (fgets(line, sizeof line, f)) {
        Box b;
        if (line[0] == '\n' || line[0] == '#') continue;
        if (sscanf(line, "%63s %d %d %d %d", b.name, &b.x, &b.y, &b.width, &b.height) != 5
            || b.width < 0 || b.height < 0) {
            fprintf(stderr, "cell-diff: bad line in %s: %s", file, line);
            fclose(f);
            return FALSE;
        }
        list->boxes = g_renew(Box, list->boxes, list->count + 1);
        list->boxes[list->count++] = b;
    }
    fclose(f);
    return TRUE;
}

static const Box *FindBox(const BoxList *list, const char *name) {
    for (int i = 0; i < list->count; i++) {
        if (strcmp(list->boxes[i].name, name) == 0) return &list->boxes[i];
    }
    return NULL;
}

static guchar *Pixel(GdkPixbuf *image, int x, int y) {
    if (x < 0 || y < 0 || x >= gdk_pixbuf_get_width(image) || y >= gdk_pixbuf_get_height(image))
        return NULL;
    return gdk_pixbuf_get_pixels(image) + (size_t)y * gdk_pixbuf_get_rowstride(image)
           + (size_t)x * gdk_pixbuf_get_n_channels(image);
}

/* Mean absolute difference over RGB of the union of two boxes aligned by
 * their top-left corners; -1 when no pixel of it lies in both images. */
static double MeanDifference(GdkPixbuf *a, const Box *boxA, GdkPixbuf *b, const Box *boxB) {
    int width = MAX(boxA->width, boxB->width);
    int height = MAX(boxA->height, boxB->height);
    guint64 sum = 0, samples = 0;
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            const guchar *p = Pixel(a, boxA->x + i, boxA->y + j);
            const guchar *q = Pixel(b, boxB->x + i, boxB->y + j);
            if (!p || !q) continue;
            for (int c = 0; c < 3; c++) sum += (guint64)abs(p[c] - q[c]);
            samples += 3;
        }
    }
    return samples ? (double)sum / (double)samples : -1.0;
}

enum { PICTURE_GAP = 4, PICTURE_ZOOM = 4 };

/* Copies the union-sized area at (x, y) of image into picture at column
 * left; pixels outside the image are magenta. */
static void CopyArea(GdkPixbuf *picture, int left, GdkPixbuf *image, int x, int y, int width,
                     int height) {
    static const guchar outside[3] = {0xff, 0x00, 0xff};
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            const guchar *p = Pixel(image, x + i, y + j);
            memcpy(Pixel(picture, left + i, j), p ? p : outside, 3);
        }
    }
}

static gboolean WritePicture(const char *dir, GdkPixbuf *a, const Box *boxA, GdkPixbuf *b,
                             const Box *boxB) {
    int width = MAX(boxA->width, boxB->width);
    int height = MAX(boxA->height, boxB->height);
    if (width == 0 || height == 0) return TRUE;
    if (strchr(boxB->name, '/')) {
        fprintf(stderr, "cell-diff: no picture for a cell named %s\n", boxB->name);
        return FALSE;
    }
    GdkPixbuf *picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8,
                                        3 * width + 2 * PICTURE_GAP, height);
    gdk_pixbuf_fill(picture, 0xffffffff);
    CopyArea(picture, 0, a, boxA->x, boxA->y, width, height);
    CopyArea(picture, width + PICTURE_GAP, b, boxB->x, boxB->y, width, height);
    int left = 2 * (width + PICTURE_GAP);
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            const guchar *p = Pixel(a, boxA->x + i, boxA->y + j);
            const guchar *q = Pixel(b, boxB->x + i, boxB->y + j);
            guchar *d = Pixel(picture, left + i, j);
            if (!p || !q) continue;
            int sum = abs(p[0] - q[0]) + abs(p[1] - q[1]) + abs(p[2] - q[2]);
            d[0] = d[1] = d[2] = (guchar)(255 - MIN(255, sum));
        }
    }
    GdkPixbuf *zoomed = gdk_pixbuf_scale_simple(picture, gdk_pixbuf_get_width(picture) * PICTURE_ZOOM,
                                                height * PICTURE_ZOOM, GDK_INTERP_NEAREST);
    gchar *name = g_strdup_printf("%s.png", boxB->name);
    gchar *file = g_build_filename(dir, name, NULL);
    GError *error = NULL;
    gboolean saved = zoomed && gdk_pixbuf_save(zoomed, file, "png", &error, NULL);
    if (!saved) {
        fprintf(stderr, "cell-diff: cannot write %s: %s\n", file, error ? error->message : "?");
    }
    g_free(file);
    g_free(name);
    if (zoomed) g_object_unref(zoomed);
    g_object_unref(picture);
    return saved;
}

static GdkPixbuf *Load(const char *file) {
    GError *error = NULL;
    GdkPixbuf *image = gdk_pixbuf_new_from_file(file, &error);
    if (!image) {
        fprintf(stderr, "cell-diff: cannot read %s: %s\n", file, error ? error->message : "?");
        return NULL;
    }
    if (gdk_pixbuf_get_colorspace(image) != GDK_COLORSPACE_RGB
        || gdk_pixbuf_get_bits_per_sample(image) != 8) {
        fprintf(stderr, "cell-diff: %s is not 8-bit RGB\n", file);
        g_object_unref(image);
        return NULL;
    }
    return image;
}

int main(int argc, char **argv) {
    const char *theme = "-";
    const char *pictures = NULL;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-' && argv[first][1] == '-') {
        if (strcmp(argv[first], "--theme") == 0) {
            theme = argv[first + 1];
        } else if (strcmp(argv[first], "--pictures") == 0) {
            pictures = argv[first + 1];
        } else {
            break;
        }
        first += 2;
    }
    if (argc - first != 4) {
        fprintf(stderr, "usage: cell-diff [--theme NAME] [--pictures DIR] A.png A.boxes B.png B.boxes\n");
        return 2;
    }
    GdkPixbuf *a = Load(argv[first]);
    GdkPixbuf *b = Load(argv[first + 2]);
    BoxList boxesA, boxesB;
    if (!a || !b || !ReadBoxes(argv[first + 1], &boxesA) || !ReadBoxes(argv[first + 3], &boxesB))
        return 1;
    int status = 0;
    for (int i = 0; i < boxesB.count; i++) {
        const Box *boxB = &boxesB.boxes[i];
        const Box *boxA = FindBox(&boxesA, boxB->name);
        if (!boxA) {
            fprintf(stderr, "cell-diff: the cell %s is only in %s\n", boxB->name, argv[first + 3]);
            status = 1;
            continue;
        }
        double diff = MeanDifference(a, boxA, b, boxB);
        if (diff < 0) {
            fprintf(stderr, "cell-diff: the cell %s lies outside the images\n", boxB->name);
            status = 1;
            continue;
        }
        if (pictures && !WritePicture(pictures, a, boxA, b, boxB)) status = 1;
        printf("%s\t%s\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\n", theme, boxB->name, diff,
               boxA->width - boxB->width, boxA->height - boxB->height,
               boxA->width, boxA->height, boxB->width, boxB->height);
    }
    for (int i = 0; i < boxesA.count; i++) {
        if (!FindBox(&boxesB, boxesA.boxes[i].name)) {
            fprintf(stderr, "cell-diff: the cell %s is only in %s\n", boxesA.boxes[i].name,
                    argv[first + 1]);
            status = 1;
        }
    }
    return status;
}
