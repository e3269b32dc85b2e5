# styles.tcl --
#
#   The theme's style settings: a table per widget family of what each
#   style takes from the palette and GTK's sizes, applied by one loop to
#   lumovex and to every theme that follows it, under the rules that keep
#   the application's own settings.  Sourced by lumovex.tcl.

# ---------------------------------------------------------------------------
# The tables.  Each family has a table for [ttk::style configure], of
# {STYLES {OPTION VALUE ...} ...}, and one for [ttk::style map], of
# {STYLES {OPTION {STATE VALUE ...} ...} ...}.  A value is written as is,
# or names a palette colour ($palette(NAME)), a size read from GTK
# ($metrics(NAME)) or one the styles work out from those ($sizes(NAME)).
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # {configure map ...}, a pair per family, in the order they are applied.
    variable styleTables {}
}

# Adds a family's two tables, applied after those added before them.
proc ttk::theme::lumovex::priv::StyleTables {configure map} {
    variable styleTables
    lappend styleTables $configure $map
}

# Every style starts from these.
ttk::theme::lumovex::priv::StyleTables {
    . {
        -background       $palette(bg)
        -foreground       $palette(fg)
        -troughcolor      $palette(trough)
        -fieldbackground  $palette(base)
        -insertcolor      $palette(cursor)
        -insertwidth      $metrics(cursorWidth)
        -selectbackground $palette(selectbg)
        -selectforeground $palette(selectfg)
        -selectborderwidth 0
        -font             TkDefaultFont
        -borderwidth      1
        -focuscolor       $palette(fg)
        -focusthickness   $sizes(focusThickness)
        -lightcolor       $palette(light)
        -darkcolor        $palette(dark)
        -bordercolor      $palette(dark)
        -arrowcolor       $palette(fg)
        -indicatorcolor   $palette(base)
    }
} {
    . {
        -embossed         {disabled $palette(embossed)}
        -foreground       {disabled $palette(disabledLabelText)}
        -arrowcolor       {disabled $palette(disabledText)}
        -selectbackground {!focus $palette(inactiveSelectbg)}
        -selectforeground {!focus $palette(inactiveSelectfg)}
    }
}

# Plain containers and labels.  A GTK label has no border of its own.  A
# label frame keeps its content in by GtkFrame's thickness, as padding:
# none at the top, where the label's band already is.
ttk::theme::lumovex::priv::StyleTables {
    {TFrame TPanedwindow TSizegrip} {-background $palette(bg)}
    TLabel {-background $palette(bg) -foreground $palette(fg) -borderwidth 0}
    TLabelframe {
        -background $palette(bg) -borderwidth 0
        -padding {$metrics(frameXThickness) 0 $metrics(frameXThickness) $metrics(frameYThickness)}
    }
    TLabelframe.Label {-background $palette(bg) -foreground $palette(fg)}
    TSeparator {-background $palette(dark)}
} {
    {TLabel TLabelframe.Label} {-foreground {disabled $palette(disabledLabelText)}}
}

# Push, tool and menu buttons: the elements keep GTK's own room round the
# label, and the label takes the colour of the GTK state its face is
# painted in (held down or on: active; on under the pointer and under the
# pointer: prelight).  A sunk-in button moves its label by GTK's child
# displacement, which the border reads from -relief.  A menu button is a
# combo box: its text cell pads the label by 2, and the combo box widens
# the cell by 5 more (it adds 4 and the cell view's focus line, read while
# the cell view still has GTK's default style:
# gtk_combo_box_calc_requested_width).
ttk::theme::lumovex::priv::StyleTables {
    {TButton Toolbutton TToolbutton} {
        -foreground $palette(fg) -background $palette(bg)
        -anchor center -padding 0 -relief flat
    }
    TMenubutton {
        -foreground $palette(fg) -background $palette(bg)
        -anchor w -padding {2 2 7 2}
    }
} {
    {TButton Toolbutton TToolbutton TMenubutton} {
        -foreground {
            disabled $palette(buttonDisabled) pressed $palette(buttonPressed)
            active $palette(buttonHover) selected $palette(buttonPressed)
        }
        -embossed {disabled $palette(buttonEmbossed)}
    }
    {TButton Toolbutton TToolbutton} {-relief {pressed sunken selected sunken}}
}

# Check and radio buttons: the elements keep GTK's spacing round the
# indicator and the focus line's room round the label.  Under the pointer
# the label sits on the prelight box GTK paints there.
ttk::theme::lumovex::priv::StyleTables {
    {TCheckbutton TRadiobutton} {-background $palette(bg) -foreground $palette(fg) -padding 0}
} {
    TCheckbutton {
        -foreground {disabled $palette(checkDisabled) active $palette(checkHover)}
        -embossed {disabled $palette(checkEmbossed)}
    }
    TRadiobutton {
        -foreground {disabled $palette(radioDisabled) active $palette(radioHover)}
        -embossed {disabled $palette(radioEmbossed)}
    }
}

# Text fields (their padding: see elementSettings).  A read-only combobox
# is a GTK combo box without an entry: its text lies inside the button's
# frame, the focus room and the cell's padding of 2, where the field keeps
# an entry's frame and inner border (2).  Its text takes the colours of the
# button's label, on the button's prelight face under the pointer and its
# active face while held down.  A GTK spin button is an entry with its
# buttons inside the frame.
ttk::theme::lumovex::priv::StyleTables {
    {TEntry TCombobox TSpinbox} {
        -foreground $palette(text) -fieldbackground $palette(base)
        -insertwidth $metrics(cursorWidth) -insertcolor $palette(cursor)
    }
    TSpinbox {-arrowcolor $palette(fg) -background $palette(bg) -arrowsize 8}
    ComboboxPopdownFrame {-borderwidth 1 -relief solid -background $palette(dark)}
} {
    {TEntry TSpinbox} {
        -foreground {disabled $palette(disabledFieldText)}
        -fieldbackground {disabled $palette(disabledFieldbg)}
        -selectbackground {!focus $palette(inactiveSelectbg)}
        -selectforeground {!focus $palette(inactiveSelectfg)}
    }
    TCombobox {
        -face {readonly button}
        -padding {readonly {$sizes(comboTextInset) $sizes(comboTextInset)}}
        -foreground {
            disabled $palette(disabledText)
            {readonly pressed} $palette(buttonPressed) {readonly active} $palette(buttonHover)
            readonly $palette(fg)
        }
        -fieldbackground {disabled $palette(disabledFieldbg) readonly $palette(bg)}
        -selectbackground {
            {readonly pressed} $palette(pressedbg) {readonly active} $palette(hoverbg)
            readonly $palette(bg) !focus $palette(inactiveSelectbg)
        }
        -selectforeground {
            {readonly pressed} $palette(buttonPressed) {readonly active} $palette(buttonHover)
            readonly $palette(fg) !focus $palette(inactiveSelectfg)
        }
    }
}

# Ranges (the scrollbars' arrows: ScrollbarLayout; the sash: elementSettings).
ttk::theme::lumovex::priv::StyleTables {
    {TScrollbar TScale} {-troughcolor $palette(trough) -background $palette(bg)}
    TProgressbar {-troughcolor $palette(trough) -background $palette(accent)}
} {}

# Notebook.  GTK starts its tabs at the notebook's edge, each advancing by
# its request (the tab element's size), and lifts the current one above
# the others, which the tab element does on whatever side the tabs are; an
# unselected tab is painted in the active state, the current one in the
# normal state.  GTK's row also reaches tab-overlap past the last tab's
# request; Ttk would put a margin for it on the same side whatever the tab
# position (between the page and a column of tabs on its left), so the row
# has none, and a column gets its margins from TabSide (FitTabMargins).
# GTK sizes a tab by its label alone, with no least width as Ttk's
# -mintabwidth.  A frame that is a notebook's page shows the page's
# fill (see NotebookPages).
ttk::theme::lumovex::priv::StyleTables {
    TNotebook {-background $palette(bg) -tabmargins 0 -mintabwidth 0}
    TNotebook.Tab {
        -background $palette(bg) -foreground $palette(fg)
        -padding 0 -focusthickness $sizes(tabFocusThickness)
    }
    NotebookPage.TFrame {-background $palette(page)}
} {
    TNotebook.Tab {
        -current {selected 1}
        -foreground {
            disabled $palette(disabledLabelText) selected $palette(fg)
            active $palette(hoverfg) {} $palette(tabText)
        }
    }
}

# Tree views: rows on the base colour, the selection as in GTK's focused
# and unfocused tree views (the row height: RowHeight), headings as GTK's
# column buttons, their labels in a button label's colours.
ttk::theme::lumovex::priv::StyleTables {
    Treeview {
        -background $palette(base) -foreground $palette(text)
        -fieldbackground $palette(base)
    }
    Heading {
        -background $palette(bg) -foreground $palette(headingText)
        -font TkHeadingFont -relief raised
    }
    Item {-foreground $palette(text) -indicatorsize 12}
    Cell {-foreground $palette(text)}
} {
    Treeview {
        -background {
            disabled $palette(disabledFieldbg)
            {selected focus} $palette(treeSelectbg) selected $palette(treeInactiveSelectbg)
        }
        -foreground {
            disabled $palette(disabledFieldText)
            {selected focus} $palette(treeSelectfg) selected $palette(treeInactiveSelectfg)
        }
    }
    Heading {
        -foreground {
            disabled $palette(headingDisabled) pressed $palette(headingPressed)
            active $palette(headingHover)
        }
        -embossed {disabled $palette(headingEmbossed)}
    }
}

namespace eval ttk::theme::lumovex::priv {
    # Settings that depend on whether lumovex registers an element (it may
    # not, without GTK): {ELEMENT STYLES {OPTION VALUE ...} with, the same
    # without}.  The entry field element pads by GtkEntry's frame, focus
    # line and inner border itself, where the entry's text starts.  The
    # sash is as wide as GTK's handle when the grip element can say so.  A
    # column header's border keeps the button's own room round the label,
    # so the heading adds no padding of its own.
    variable elementSettings {
        Entry.field {TEntry TCombobox TSpinbox}
            {-padding 0}
            {-padding {$metrics(entryInnerBorder) $metrics(entryInnerBorder)}}
        hgrip Sash
            {-sashthickness 1 -gripcount 0}
            {-sashthickness 5}
        Treeheading.border Heading
            {-padding 0}
            {-padding {2 1}}
    }

    # Layouts: {ELEMENTS STYLE LAYOUT}, each set where lumovex registers
    # every element of ELEMENTS and none of those written !ELEMENT ("" for
    # always).  A GTK spin button is an entry with its buttons inside the
    # frame; the package's own spin box layout, where it has one, puts them
    # over the frame as GTK does.  The page frame: Ttk's plain fill element
    # over the GTK background every widget starts with, the frame's border
    # on top.
    # One back end's own layouts: {TOOLKIT STYLE LAYOUT}, set after those
    # above.  GTK 3's spin button puts its two buttons side by side after
    # the entry, "-" before "+".
    # One back end's own settings: {TOOLKIT STYLES {OPTION VALUE ...}}, set
    # after those above.  GTK 3's combo box pads its text cell by the cell
    # renderer's 2 pixels and widens it no further.
    variable toolkitSettings {
        gtk3 TMenubutton {-padding {2 2 2 2}}
    }

    variable toolkitLayouts {
        gtk3 TSpinbox {
            Spinbox.field -side top -sticky we -children {
                Spinbox.uparrow -side right -sticky ns
                Spinbox.downarrow -side right -sticky ns
                Spinbox.inset -sticky nswe -children {
                    Spinbox.padding -sticky nswe -children {
                        Spinbox.textarea -sticky nswe
                    }
                }
            }
        }
    }

    variable layoutTable {
        {Entry.field !Spinbox.field} TSpinbox {
            Entry.field -side top -sticky we -children {
                null -side right -sticky {} -children {
                    Spinbox.uparrow -side top -sticky e
                    Spinbox.downarrow -side bottom -sticky e
                }
                Spinbox.padding -sticky nswe -children {
                    Spinbox.textarea -sticky nswe
                }
            }
        }
        {} NotebookPage.TFrame {
            NotebookPage.fill -sticky nswe -children {Frame.border -sticky nswe}
        }
        Treeheading.border Heading {
            Treeheading.cell -sticky nswe
            Treeheading.border -sticky nswe -children {
                Treeheading.padding -sticky nswe -children {
                    Treeheading.image -side right -sticky {}
                    Treeheading.text -sticky we
                }
            }
        }
    }
}

# ---------------------------------------------------------------------------
# Applying the tables.  Runs inside [ttk::style theme settings], through
# InTheme.
# ---------------------------------------------------------------------------

# Whether `elements` holds every element of `needs` and none of those
# written !ELEMENT.
proc ttk::theme::lumovex::priv::Registered {needs elements} {
    foreach need $needs {
        if {[string index $need 0] eq "!"} {
            if {[string range $need 1 end] in $elements} {
                return 0
            }
        } elseif {$need ni $elements} {
            return 0
        }
    }
    return 1
}

proc ttk::theme::lumovex::priv::ConfigureStyles {} {
    variable palette
    variable metrics
    variable styleTables
    variable elementSettings
    variable layoutTable
    # The focus ring is at least a pixel wide, but a tab's focus room is
    # GtkNotebook's focus line, none where the theme sets 0 (Breeze), as
    # GTK sizes the tab.  A read-only combobox's text is inset by the
    # button's focus line and focus padding.
    set sizes(focusThickness) [expr {max(1, $metrics(focusLineWidth))}]
    set sizes(tabFocusThickness) [expr {max(0, $metrics(focusLineWidth))}]
    set sizes(comboTextInset) [expr {$metrics(focusLineWidth) + $metrics(focusPadding)}]
    set elements [LumovexElements]

    foreach {configure map} $styleTables {
        SetAll configure [subst -nocommands -nobackslashes $configure]
        SetAll map [subst -nocommands -nobackslashes $map]
    }
    foreach {element styles with without} \
            [subst -nocommands -nobackslashes $elementSettings] {
        SetAll configure [list $styles [expr {$element in $elements ? $with : $without}]]
    }
    foreach {needs style layout} $layoutTable {
        if {[Registered $needs $elements]} {
            SetOwnValue layout $style {} $layout
        }
    }
    variable toolkitSettings
    foreach {toolkit styles settings} $toolkitSettings {
        if {$toolkit eq [::ttk::theme::lumovex::toolkit]} {
            SetAll configure [list $styles $settings]
        }
    }
    variable toolkitLayouts
    foreach {toolkit style layout} $toolkitLayouts {
        if {$toolkit eq [::ttk::theme::lumovex::toolkit]} {
            SetOwnValue layout $style {} $layout
        }
    }
    foreach orient {horizontal vertical} {
        SetOwnValue layout [string totitle $orient].TScrollbar {} [ScrollbarLayout $orient \
            $metrics($orient,has-backward-stepper) $metrics($orient,has-forward-stepper) \
            $metrics($orient,has-secondary-backward-stepper) \
            $metrics($orient,has-secondary-forward-stepper)]
    }
    NotebookPages
    DeferRowHeight
}

# Sets every {STYLES {OPTION VALUE ...} ...} of a table that is `kind`
# configure or map.  Ttk keeps a state list as it is given, and reports it
# back so: one written over several lines of a table is given in its
# plain list form.
proc ttk::theme::lumovex::priv::SetAll {kind table} {
    foreach {styles settings} $table {
        foreach style $styles {
            foreach {option value} $settings {
                if {$kind eq "map"} {
                    set value [lrange $value 0 end]
                }
                SetOwnValue $kind $style $option $value
            }
        }
    }
}

# ---------------------------------------------------------------------------
# Layouts, row heights and notebook pages.
# ---------------------------------------------------------------------------

# A scrollbar layout with the arrows GTK's stepper properties ask for:
# backward and secondary forward at the start, secondary backward and
# forward at the end, the thumb in what is left of the trough.
proc ttk::theme::lumovex::priv::ScrollbarLayout {orient backward forward secondaryBackward secondaryForward} {
    if {$orient eq "horizontal"} {
        set prefix Horizontal.Scrollbar
        set back leftarrow; set fwd rightarrow
        set start left; set end right
    } else {
        set prefix Vertical.Scrollbar
        set back uparrow; set fwd downarrow
        set start top; set end bottom
    }
    set children {}
    if {$backward} {
        lappend children $prefix.$back -side $start -sticky {}
    }
    if {$secondaryForward} {
        lappend children $prefix.sub$fwd -side $start -sticky {}
    }
    if {$forward} {
        lappend children $prefix.$fwd -side $end -sticky {}
    }
    if {$secondaryBackward} {
        lappend children $prefix.sub$back -side $end -sticky {}
    }
    lappend children $prefix.thumb -sticky nswe -expand 1
    list $prefix.trough -sticky nswe -children $children
}

# The side of its page a notebook shows its tabs on, n, s, e or w: the first
# letter of its style's -tabposition, as Ttk's notebook reads it.  The tab
# element asks for it to open each tab towards the page, several times per
# tab and redraw.  The answer is kept per style while ThemeCreated watches
# ::ttk::style: its trace would run on each lookup, and it empties what is
# kept at every style command but a lookup.
proc ttk::theme::lumovex::priv::TabSide {notebook} {
    variable tabSides
    if {[catch {$notebook cget -style} style]} {
        return n
    }
    if {$style eq ""} {
        set style [winfo class $notebook]
    }
    if {[info exists tabSides($style)]} {
        return $tabSides($style)
    }
    set position [ttk::style lookup $style -tabposition {} nw]
    set side [string index $position 0]
    set side [expr {$side in {n s e w} ? $side : "n"}]
    if {[StylesWatched]} {
        set tabSides($style) $side
    }
    FitTabMargins $style $position
    return $side
}

# GtkNotebook makes a column of tabs beside its page as tall as the tabs
# and tab-overlap, and adds the page frame's thickness to the page alone;
# Ttk adds the page frame to the taller of the column and the page.  A
# notebook style whose tabs are on the left or right gets -tabmargins that
# take the difference back at the column's far end (negative where the
# frame is the larger): none for a row of tabs.
proc ttk::theme::lumovex::priv::TabColumnMargins {position} {
    variable metrics
    if {[string index $position 0] ni {e w}} {
        return 0
    }
    set room [expr {$metrics(tabOverlap) - 2 * $metrics(notebookYThickness)}]
    switch -- [string index $position 1] {
        n { return [list 0 0 0 $room] }
        s { return [list 0 $room 0 0] }
        default {
            set top [expr {$room / 2}]
            return [list 0 $top 0 [expr {$room - $top}]]
        }
    }
}

# Gives `style` the margins of its tab position in the theme in use, once
# Ttk is done with the layout that asked (a style change lays every widget
# out again), unless the application set the style's -tabmargins itself:
# only a value the library set, or none, is replaced.
proc ttk::theme::lumovex::priv::FitTabMargins {style position} {
    variable tabMarginsSet
    variable ours
    set theme [::ttk::style theme use]
    if {![IsLumovexTheme $theme] || ![info exists ::ttk::theme::lumovex::priv::metrics(tabOverlap)]} {
        return
    }
    set want [TabColumnMargins $position]
    set have [::ttk::style configure $style -tabmargins]
    set key [list $theme configure $style -tabmargins]
    set library [expr {[info exists tabMarginsSet($theme,$style)]
        ? $tabMarginsSet($theme,$style) : ([info exists ours($key)] ? $ours($key) : "")}]
    if {$have eq $want || !($have eq "" || $have eq $library)} {
        return
    }
    if {$have eq "" && $want eq "0"} {
        return
    }
    after cancel [list ::ttk::theme::lumovex::priv::SetTabMargins $theme $style $want]
    after idle [list ::ttk::theme::lumovex::priv::SetTabMargins $theme $style $want]
}

proc ttk::theme::lumovex::priv::SetTabMargins {theme style value} {
    variable tabMarginsSet
    variable ours
    if {$theme ni [::ttk::style theme names]} {
        return
    }
    ::ttk::style theme settings $theme [list ::ttk::style configure $style -tabmargins $value]
    set tabMarginsSet($theme,$style) $value
    set key [list $theme configure $style -tabmargins]
    if {[info exists ours($key)]} {
        set ours($key) $value
    }
}

# How far in from the window's side a notebook's column of tabs starts, on
# the side TabSide gives (e or w; 0 for a row): the style's -padding and
# -tabmargins there, as Ttk's notebook places its tab row.  The tab element
# asks for it to make each tab of a column as wide as the column, as
# GtkNotebook does; kept with TabSide's answers.
proc ttk::theme::lumovex::priv::TabColumnInset {notebook} {
    variable tabSides
    set side [TabSide $notebook]
    if {$side ni {e w} || [catch {$notebook cget -style} style]} {
        return 0
    }
    if {$style eq ""} {
        set style [winfo class $notebook]
    }
    if {[info exists tabSides(inset:$style)]} {
        return $tabSides(inset:$style)
    }
    set inset 0
    foreach option {-padding -tabmargins} {
        incr inset [PaddingSide $notebook [ttk::style lookup $style $option {} 0] $side]
    }
    if {[StylesWatched]} {
        set tabSides(inset:$style) $inset
    }
    return $inset
}

# The left (w) or right (e) value of a Ttk padding list of one to four
# distances, in pixels of `window`; 0 for one that is not a padding.
proc ttk::theme::lumovex::priv::PaddingSide {window padding side} {
    if {[catch {llength $padding} count] || $count < 1 || $count > 4} {
        return 0
    }
    lassign $padding left top right
    if {$count < 3} {
        set right $left
    }
    if {[catch {winfo pixels $window [expr {$side eq "w" ? $left : $right}]} pixels]} {
        return 0
    }
    return $pixels
}

namespace eval ttk::theme::lumovex::priv {
    # TabSide's answers by style, and TabColumnInset's by inset:STYLE.
    variable tabSides
    array set tabSides {}
    # The -tabmargins FitTabMargins gave a style, by THEME,STYLE.
    variable tabMarginsSet
    array set tabMarginsSet {}
}

# A tree row as tall as GTK's, as GtkTreeView sizes a row of one text
# cell: the line height of the GTK font and the text renderer's ypad (2)
# at each end, the column's focus line at each end, at least the expander
# with its padding of 4, and the tree view's vertical-separator below.
# GTK 3 draws the focus inside the row and keeps no room for it.
namespace eval ttk::theme::lumovex::priv {
    variable rowFocusLines {gtk2 2 gtk3 0}
}

proc ttk::theme::lumovex::priv::RowHeight {} {
    variable font
    variable rowFocusLines
    set f [font create -family [dict get $font family] -size [dict get $font tksize] \
        -weight [dict get $font weight] -slant [dict get $font slant]]
    set height [font metrics $f -linespace]
    font delete $f
    set view [dict merge {vertical-separator 4 expander-size 12 focus-line-width 1} \
        [Ask {} priv::viewLook]]
    set toolkit [::ttk::theme::lumovex::toolkit]
    set focusLines [expr {[dict exists $rowFocusLines $toolkit]
        ? [dict get $rowFocusLines $toolkit] : 2}]
    # GTK's lengths are logical pixels, the font's device ones.
    set scale [WindowScale]
    set cell [expr {$height + $scale * (2 * 2 + $focusLines * [dict get $view focus-line-width])}]
    expr {max($cell + $scale * [dict get $view vertical-separator], \
        $scale * ([dict get $view expander-size] + 4))}
}

# Ttk styles a widget by its own class, not by its parent's, so a frame
# that is a notebook's page gets the page's style here: when a notebook
# shows a page (<<NotebookTabChanged>>, which Ttk sends for the first page
# added too), each of its pages that is a plain ttk::frame with no -style
# of the application's own is given NotebookPage.TFrame.  A frame with a
# -style or -class of its own keeps it.
proc ttk::theme::lumovex::priv::NotebookPages {} {
    set script {::ttk::theme::lumovex::priv::StylePages %W}
    if {[string first $script [bind TNotebook <<NotebookTabChanged>>]] < 0} {
        bind TNotebook <<NotebookTabChanged>> +$script
    }
}

proc ttk::theme::lumovex::priv::StylePages {notebook} {
    if {[::ttk::style theme use] ni [ConfiguredThemes] || ![winfo exists $notebook]} {
        return
    }
    foreach page [$notebook tabs] {
        if {[winfo class $page] eq "TFrame" && [$page cget -style] eq ""} {
            $page configure -style NotebookPage.TFrame
        }
    }
}

proc ttk::theme::lumovex::priv::ConfigureRowHeight {} {
    variable configuring
    set height [RowHeight]
    if {$configuring ne ""} {
        SetOwnValue configure Treeview -rowheight $height
        return
    }
    foreach theme [ConfiguredThemes] {
        InTheme $theme keep [list SetOwnValue configure Treeview -rowheight $height]
    }
}

# Whether a tree view exists among $w and its descendants.
proc ttk::theme::lumovex::priv::HasTreeview {w} {
    if {[winfo class $w] eq "Treeview"} {
        return 1
    }
    foreach child [winfo children $w] {
        if {[HasTreeview $child]} {
            return 1
        }
    }
    return 0
}

# Measuring a font is the first use of fonts in many processes, and that
# starts fontconfig (reading its configuration and font cache), which
# costs more than all the rest of the load.  Only tree views use the row
# height, so it is measured when the first one is made: a trace on the
# command sets it just before that tree view reads its style.  A tree
# view that exists already gets it now.
proc ttk::theme::lumovex::priv::DeferRowHeight {} {
    set handler ::ttk::theme::lumovex::priv::FirstTreeview
    if {[namespace which -command ::ttk::treeview] ne ""} {
        trace remove execution ::ttk::treeview enter $handler
    }
    if {[HasTreeview .] || [namespace which -command ::ttk::treeview] eq ""} {
        ConfigureRowHeight
        return
    }
    trace add execution ::ttk::treeview enter $handler
}

proc ttk::theme::lumovex::priv::FirstTreeview {args} {
    trace remove execution ::ttk::treeview enter ::ttk::theme::lumovex::priv::FirstTreeview
    Step ConfigureRowHeight
}

# ---------------------------------------------------------------------------
# The themes that follow GTK, and the rules that keep the application's
# own settings in them.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # The themes whose styles follow GTK: lumovex, the themes given to
    # configureTheme and derived themes that have been in use.
    variable configured {}

    # While ConfigureStyles runs: {theme mode}; empty otherwise.
    variable configuring {}

    # What the theme set, keyed {theme kind style option} (kind configure,
    # map or layout; option empty for a layout), as Ttk reports it back.
    # A value that no longer reads so was set by the application.
    variable ours
    array set ours {}

    # Whether each theme asked about derives from lumovex (a theme's parent
    # never changes).
    variable derives
    array set derives {}

    # A layout only lumovex defines, of Ttk's null element alone, which no
    # widget uses.  Ttk looks layouts up through a theme's parents, so a
    # theme finds it exactly when lumovex is itself or among its ancestors;
    # Ttk has no other way to ask a theme for its parent.
    variable markerLayout LumovexTheme
}

proc ttk::theme::lumovex::priv::MarkTheme {} {
    variable markerLayout
    ::ttk::style theme settings lumovex [list ::ttk::style layout $markerLayout null]
}

proc ttk::theme::lumovex::priv::IsLumovexTheme {theme} {
    variable derives
    variable markerLayout
    if {![info exists derives($theme)]} {
        set derives($theme) [expr {![catch {
            ::ttk::style theme settings $theme [list ::ttk::style layout $markerLayout]
        }]}]
    }
    return $derives($theme)
}

proc ttk::theme::lumovex::priv::ConfiguredThemes {} {
    variable configured
    set names [::ttk::style theme names]
    set themes {}
    foreach theme $configured {
        if {$theme in $names} {
            lappend themes $theme
        }
    }
    set configured $themes
}

# The elements lumovex itself registers; a derived theme lists only its
# own.
proc ttk::theme::lumovex::priv::LumovexElements {} {
    ::ttk::style theme settings lumovex {::ttk::style element names}
}

# Runs $script with $theme's settings, the values it gives SetOwnValue
# going through the ownership rules of $mode: "overwrite" sets every
# value, "keep" leaves alone any value the application set (one the theme
# did not set, or set and the application changed since).
proc ttk::theme::lumovex::priv::InTheme {theme mode script} {
    variable configuring
    set configuring [list $theme $mode]
    # The trace that watches for new themes would run on each of the
    # hundreds of style commands of a configuration, a third of its time.
    set handler ::ttk::theme::lumovex::priv::ThemeCreated
    set watched [expr {[list leave $handler] in [trace info execution ::ttk::style]}]
    if {$watched} {
        trace remove execution ::ttk::style leave $handler
    }
    catch {uplevel 1 [list ::ttk::style theme settings $theme $script]} result options
    if {$watched} {
        trace add execution ::ttk::style leave $handler
    }
    array unset ::ttk::theme::lumovex::priv::tabSides
    set configuring {}
    return -options $options $result
}

proc ttk::theme::lumovex::priv::ConfigureTheme {theme mode} {
    variable configured
    InTheme $theme $mode ::ttk::theme::lumovex::priv::ConfigureStyles
    if {$theme ni $configured} {
        lappend configured $theme
    }
}

proc ttk::theme::lumovex::priv::StyleValue {kind style option} {
    if {$kind eq "layout"} {
        if {[catch {::ttk::style layout $style} value]} {
            return ""
        }
        return $value
    }
    ::ttk::style $kind $style $option
}

# Sets one option (`kind` configure or map) or the layout (`option`
# empty) of a style in the theme being configured, unless the rules of
# InTheme keep it, and remembers the value as the theme's.
proc ttk::theme::lumovex::priv::SetOwnValue {kind style option value} {
    variable configuring
    variable ours
    lassign $configuring theme mode
    set key [list $theme $kind $style $option]
    if {$mode eq "keep"} {
        set current [StyleValue $kind $style $option]
        if {[info exists ours($key)] ? $current ne $ours($key) : $current ne ""} {
            return
        }
    }
    if {$kind eq "layout"} {
        ::ttk::style layout $style $value
    } else {
        ::ttk::style $kind $style $option $value
    }
    set ours($key) [StyleValue $kind $style $option]
}

