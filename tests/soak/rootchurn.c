/*
 * rootchurn.c -- another X client that keeps changing the root window, as
 * desktops and settings managers do: a property change and a client
 * message to every client watching the root's structure, `rate` times a
 * second, until `seconds` have passed or it is killed.
 *   lumovex_rootchurn [rate [seconds]]      (DISPLAY names the server)
 * Prints the number of changes it made when it stops.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static volatile sig_atomic_t stop = 0;
static void Stop(int sig) { (void)sig; stop = 1; }

int main(int argc, char **argv) {
    long rate = argc > 1 ? atol(argv[1]) : 200;
    long seconds = argc > 2 ? atol(argv[2]) : 3600;
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "lumovex_rootchurn: cannot open the display\n");
        return 2;
    }
    signal(SIGTERM, Stop);
    signal(SIGINT, Stop);
    Window root = DefaultRootWindow(display);
    Atom counter = XInternAtom(display, "_LUMOVEX_SOAK_COUNTER", False);
    Atom text = XInternAtom(display, "_LUMOVEX_SOAK_TEXT", False);
    struct timespec pause = {0, rate > 0 ? 1000000000L / rate : 5000000L};
    time_t end = time(NULL) + seconds;
    long changes = 0;
    char buffer[64];
    while (!stop && time(NULL) < end) {
        long value = changes;
        XChangeProperty(display, root, counter, XA_CARDINAL, 32, PropModeReplace,
                        (unsigned char *)&value, 1);
        int n = snprintf(buffer, sizeof buffer, "change %ld", changes);
        XChangeProperty(display, root, text, XA_STRING, 8, PropModeReplace,
                        (unsigned char *)buffer, n);
        if (changes % 16 == 0) {
            XDeleteProperty(display, root, text);
        }
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = root;
        event.xclient.message_type = counter;
        event.xclient.format = 32;
        event.xclient.data.l[0] = changes;
        XSendEvent(display, root, False, StructureNotifyMask | PropertyChangeMask, &event);
        XFlush(display);
        changes++;
        nanosleep(&pause, NULL);
    }
    XSync(display, False);
    XCloseDisplay(display);
    printf("%ld\n", changes);
    return 0;
}
