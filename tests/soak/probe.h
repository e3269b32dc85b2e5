/*
 * probe.h -- the probe's pieces (probe.cpp: the commands, X errors, GLib
 * log, resident memory; paints.cpp: the paint counters).  Nothing here or
 * there includes a GTK or GDK header or links either GTK: the same probe
 * joins a GTK 2 and a GTK 3 process.
 */
#ifndef LUMOVEX_PROBE_H
#define LUMOVEX_PROBE_H

/* The package's paints so far: under GDK 2 the pixmaps its drawing frame
 * made, under GTK 3 the cairo Xlib surfaces it made; -1 when this library
 * is not in LD_PRELOAD, so that the interposers cannot see the calls. */
long long ProbePaints(void);

/* Which GDK the process holds: 2, 3, or 0 for none. */
int ProbeGdkVersion(void);

/* dlopen(RTLD_NOLOAD) of the process's GDK library, or NULL. */
void *ProbeLoadedGdk(void);

#endif
