/*
 * lumoVex_FrameLook.h --
 *   A draw's look, as the frame reads it for the look cache.
 *
 *   An element opts in by handing the frame a describe step (see
 *   LumoVex_DescribeSteps in lumoVex_Paint.h).  Its look is then
 *   everything its paint steps can depend on: the element (paint steps,
 *   widget getter, the frame's preamble, the part's state table and what
 *   the look says of its part), the Ttk state,
 *   the picture's size and copied rows, the cache entry (orientation,
 *   hidden widgets), the styles, Tk's display, screen and depth, and what
 *   is written on the hidden widget when the paint starts: its flags and
 *   state, allocation, size request, direction, a range's adjustment, a
 *   progress bar's fraction and orientation, a notebook's tab side, a
 *   toggle's active, inconsistent and indicator flags, and the values the
 *   describe step wrote of what else the paint reads (LumoVex_Paint's
 *   lookKey), less what the describe step says the paint does not read
 *   (LumoVex_Paint's lookIgnores).
 */
#ifndef LUMOVEX_FRAMELOOK_H
#define LUMOVEX_FRAMELOOK_H

#include "lumoVex_LookKey.h"
#include "lumoVex_Paint.h"

/* The look of a draw of `element` about to paint; 0, counted, when the
 * describe step wrote more than a key holds, and the draw is not cached. */
int LumoVex_LookOf(const LumoVex_Paint &p, const LumoVex_ElementLook &element,
                   LumoVex_Look *look);

/* What the paint left written on the hidden widget, read now (all zero
 * for a draw without one), to be kept with its picture. */
void LumoVex_LookAfterPaint(const LumoVex_Paint &p, LumoVex_Look *after);

/* On a hit: leaves the hidden widget as the kept picture's paint left it
 * (`after`), for `look`, the look found. */
void LumoVex_LeaveAsKept(const LumoVex_Paint &p, const LumoVex_Look &look,
                         const LumoVex_Look &after);

#endif
