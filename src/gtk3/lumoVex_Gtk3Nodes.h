// CSS node paths turned into GtkStyleContexts, as GTK 3.20+ widgets build
// their node trees.  Below the seam: GTK types allowed.
#ifndef LUMOVEX_GTK3NODES_H
#define LUMOVEX_GTK3NODES_H

#include <gtk/gtk.h>
#include <string>

namespace lumovex {
namespace gtk3 {

// A path is written as CSS selectors are: "%scrollbar.horizontal >
// contents > trough > slider".  A node marked % is a widget's own node
// (its path element carries the widget's type, so style properties such as
// indicator-size resolve); unmarked nodes are gadgets.  A node marked ^ is
// where the requesting widget begins: it and its descendants take the
// request's whole state, its ancestors only what a container passes down
// (insensitive, backdrop); without a ^ the first node below the window
// begins it.  A step written "-node" takes the state without hover and
// press, as GTK leaves a range's contents and trough when the pointer is
// over its slider.  "(entry|*button.down|button.up)" gives a node
// with its siblings, the starred one being the node itself, for themes
// that style :first-child and :last-child; a node written alone is an
// only child.
//
// Paths not starting at a window are put inside "window.background".
//
// The context returned belongs to the cache; it lives until Invalidate.
GtkStyleContext *NodeContext(const std::string &path, GtkStateFlags flags);

GtkStateFlags StateFlags(unsigned state);

void DropNodeCache();

}  // namespace gtk3
}  // namespace lumovex

#endif
