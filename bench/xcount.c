/*
 * xcount.c --
 *   A counter library the benchmark preloads (LD_PRELOAD) into a child
 *   process: it counts, per X connection, the replies Xlib waits for
 *   (_XReply: every round trip, XSync included) and the time spent waiting
 *   for them, and, process-wide, the calls of malloc, calloc and realloc.
 *   The bench extension reads them through lumovexbench_replies,
 *   lumovexbench_reply_us and lumovexbench_mallocs.
 *
 *   Never loaded into the timed benchmark process: counting costs time.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>
#include <time.h>
#include <X11/Xlibint.h>

#define MAX_DISPLAYS 8

static struct DisplayCounts {
    Display *display;
    long replies;
    double waitedUs;
} counts[MAX_DISPLAYS];
static long mallocs;

/* The counts of a connection; with `claim`, a free slot becomes its own. */
static struct DisplayCounts *CountsOf(Display *display, int claim) {
    for (int i = 0; i < MAX_DISPLAYS; i++) {
        if (counts[i].display == display) {
            return &counts[i];
        }
        if (counts[i].display == NULL) {
            if (!claim) {
                return NULL;
            }
            counts[i].display = display;
            return &counts[i];
        }
    }
    return NULL;
}

typedef Status (ReplyFn)(Display *, xReply *, int, Bool);

Status _XReply(Display *display, xReply *reply, int extra, Bool discard) {
    static ReplyFn *real;
    if (real == NULL) {
        /* libX11's own definition: its handle searches it first. */
        void *x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (x11 == NULL) {
            x11 = dlopen("libX11.so.6", RTLD_LAZY);
        }
        real = (ReplyFn *)dlsym(x11, "_XReply");
    }
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    Status status = real(display, reply, extra, discard);
    clock_gettime(CLOCK_MONOTONIC, &end);
    struct DisplayCounts *slot = CountsOf(display, 1);
    if (slot != NULL) {
        slot->replies++;
        slot->waitedUs += (end.tv_sec - start.tv_sec) * 1e6 +
                          (end.tv_nsec - start.tv_nsec) / 1e3;
    }
    return status;
}

long lumovexbench_replies(Display *display) {
    struct DisplayCounts *slot = CountsOf(display, 0);
    return slot ? slot->replies : 0;
}

double lumovexbench_reply_us(Display *display) {
    struct DisplayCounts *slot = CountsOf(display, 0);
    return slot ? slot->waitedUs : 0.0;
}

/* glibc's own entry points: no dlsym needed, so no recursion at start-up. */
extern void *__libc_malloc(size_t);
extern void *__libc_calloc(size_t, size_t);
extern void *__libc_realloc(void *, size_t);

void *malloc(size_t size) {
    __atomic_add_fetch(&mallocs, 1, __ATOMIC_RELAXED);
    return __libc_malloc(size);
}
void *calloc(size_t n, size_t size) {
    __atomic_add_fetch(&mallocs, 1, __ATOMIC_RELAXED);
    return __libc_calloc(n, size);
}
void *realloc(void *p, size_t size) {
    __atomic_add_fetch(&mallocs, 1, __ATOMIC_RELAXED);
    return __libc_realloc(p, size);
}

long lumovexbench_mallocs(void) {
    return __atomic_load_n(&mallocs, __ATOMIC_RELAXED);
}
