# classic.tcl --
#
#   Classic Tk widgets: the palette's colours through the option database,
#   given to every classic widget whose colour options are still the ones
#   the database or Tk gave it, and put back when the theme goes.  Sourced
#   by lumovex.tcl.

namespace eval ttk::theme::lumovex::priv {
    # The option database priority of the colours for classic widgets:
    # above widgetDefault, where Tk's own scripts put theirs (the combobox's
    # white drop-down list), below startupFile, userDefault and interactive,
    # where applications, X resources and [option add] put theirs.  Tk
    # weighs priority before how closely a pattern matches, so a generic
    # entry of ours beats a specific one of Tk's.
    variable optionPriority 30

    # The option database entries for classic widgets: the pattern, the
    # class of a widget that the pattern reaches (to learn Tk's built-in
    # default), and the palette colour.  Generic entries come first: among
    # entries of one priority the latest wins, so the class entries after
    # them take effect.
    variable classicTable {
        *background                     Frame       bg
        *foreground                     Label       fg
        *activeBackground               Button      hoverbg
        *activeForeground               Button      hoverfg
        *disabledForeground             Button      disabledText
        *highlightBackground            Frame       bg
        *highlightColor                 Frame       fg
        *selectBackground               Listbox     selectbg
        *selectForeground               Listbox     selectfg
        *insertBackground               Entry       cursor
        *troughColor                    Scrollbar   trough
        *Listbox.background             Listbox     base
        *Listbox.foreground             Listbox     text
        *Listbox.disabledForeground     Listbox     disabledFieldText
        *Text.background                Text        base
        *Text.foreground                Text        text
        *Text.inactiveSelectBackground  Text        textInactiveSelectbg
        *Entry.background               Entry       base
        *Entry.foreground               Entry       text
        *Entry.disabledBackground       Entry       disabledFieldbg
        *Entry.disabledForeground       Entry       disabledFieldText
        *Entry.readonlyBackground       Entry       base
        *Spinbox.background             Spinbox     base
        *Spinbox.foreground             Spinbox     text
        *Spinbox.buttonBackground       Spinbox     bg
        *Spinbox.disabledBackground     Spinbox     disabledFieldbg
        *Spinbox.disabledForeground     Spinbox     disabledFieldText
        *Spinbox.readonlyBackground     Spinbox     base
        *Checkbutton.selectColor        Checkbutton base
        *Radiobutton.selectColor        Radiobutton base
        *Menu.activeBackground          Menu        accent
        *Menu.activeForeground          Menu        accentText
        *Menu.selectColor               Menu        fg
        *TCombobox*Listbox.background   Listbox     base
        *TCombobox*Listbox.foreground   Listbox     text
        *TCombobox*Listbox.selectBackground Listbox selectbg
        *TCombobox*Listbox.selectForeground Listbox selectfg
        *TkFDialog*Canvas.background    Canvas      base
        *TkFDialog*Canvas.foreground    Canvas      text
        *TkChooseDir*Canvas.background  Canvas      base
        *TkChooseDir*Canvas.foreground  Canvas      text
    }
}

# What Tk itself gives where the built-in default of a pattern's class is
# not what a widget there gets: Tk's combobox script puts a white
# drop-down list in the database, and the file dialogs' icon lists are
# white canvases that read their text colour from the database.
proc ttk::theme::lumovex::priv::TkDefault {pattern class} {
    switch -glob -- $pattern {
        *TCombobox*Listbox.background - *Canvas.background { return white }
        *Canvas.foreground { return black }
    }
    BuiltinDefault $class [lindex [split $pattern .*] end]
}

namespace eval ttk::theme::lumovex::priv {
    # Tk's built-in default of each (class, option), learnt from a
    # throw-away widget.
    variable builtinDefaults
    array set builtinDefaults {}
}

proc ttk::theme::lumovex::priv::BuiltinDefault {class option} {
    variable builtinDefaults
    if {![info exists builtinDefaults($class,$option)]} {
        set w .__lumovex_probe
        destroy $w
        set create [string tolower $class]
        # A classic check or radio button creates its variable, by default
        # a global one (::__lumovex_probe, ::selectedButton): a
        # ttk::radiobutton on that default would lose its alternate state.
        # The probe's variable lives here and goes with it.
        set probeVariable [namespace current]::probeVariable
        set options {}
        if {$class in {Checkbutton Radiobutton}} {
            set options [list -variable $probeVariable]
        }
        set value ""
        if {![catch {$create $w {*}$options}]} {
            foreach spec [$w configure] {
                if {[llength $spec] == 5 && [lindex $spec 1] eq $option} {
                    set value [lindex $spec 3]
                    break
                }
            }
            destroy $w
        }
        unset -nocomplain $probeVariable
        set builtinDefaults($class,$option) $value
    }
    return $builtinDefaults($class,$option)
}

# Every window in the tree under $w.  Ttk widgets are among them, but their
# colour options have database names of their own (frameColor, textColor)
# and so are never touched.
proc ttk::theme::lumovex::priv::Widgets {w} {
    set out [list $w]
    foreach child [winfo children $w] {
        lappend out {*}[Widgets $child]
    }
    return $out
}

proc ttk::theme::lumovex::priv::SameColour {a b} {
    if {$a eq $b} {
        return 1
    }
    if {$a eq "" || $b eq ""} {
        return 0
    }
    expr {![catch {winfo rgb . $a} ra] && ![catch {winfo rgb . $b} rb] && $ra eq $rb}
}

# ---------------------------------------------------------------------------
# Whose colour is it.  The library changes a classic widget's colour option
# only while it holds the value that the library or the option database
# put there; everything else is the application's, whatever its value.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # Per widget the library has recoloured, a dictionary of its colour
    # options that are the library's, each with the value it holds while
    # it stays so.
    variable given
    array set given {}

    # Per widget made since the package loaded and not yet recoloured:
    # the colour options its creation command named.
    variable pending
    array set pending {}

    # When `given` and `pending` hold this many widgets, destroyed ones
    # are swept out.
    variable sweepAt 256

    # The commands that make classic widgets.
    variable classicCommands {
        button canvas checkbutton entry frame label labelframe listbox menu
        menubutton message panedwindow radiobutton scale scrollbar spinbox
        text toplevel
    }

    # The toplevel classes of Tk's own file and colour dialogs, whose
    # scripts name colours (the file dialogs' white icon list) as defaults
    # rather than as choices an application made.  Tk's message boxes are
    # of the class Dialog, which applications use for their own dialogs
    # too; they name only the theme's own background.
    variable tkDialogClasses {TkFDialog TkChooseDir TkColorDialog}

    # Pairs of options of which one is drawn on the other, with the
    # contrast the pair must keep when the application chose one of them.
    # Disabled text is meant to read faintly.
    variable colourPairs {
        -background -foreground 3.0
        -background -insertbackground 3.0
        -background -disabledforeground 1.5
        -activebackground -activeforeground 3.0
        -selectbackground -selectforeground 3.0
        -inactiveselectbackground -selectforeground 3.0
        -readonlybackground -foreground 3.0
        -disabledbackground -disabledforeground 1.5
    }
}

# The option database names of the colour options that follow the palette.
proc ttk::theme::lumovex::priv::ClassicOptionNames {} {
    variable classicOptionNames
    variable classicTable
    if {![info exists classicOptionNames]} {
        set names {}
        foreach {pattern class colour} $classicTable {
            lappend names [lindex [split $pattern .*] end]
        }
        set classicOptionNames [lsort -unique $names]
    }
    return $classicOptionNames
}

namespace eval ttk::theme::lumovex::priv {
    # Per widget class: its colour options, each with its database name,
    # class and Tk's default, and the names by which they can be given
    # (full names and synonyms such as -bg).
    variable colourSpecs
    variable colourAliases
    array set colourSpecs {}
    array set colourAliases {}
}

proc ttk::theme::lumovex::priv::LearnClass {w class} {
    variable colourSpecs
    variable colourAliases
    set names [ClassicOptionNames]
    set specs {}
    set aliases {}
    set all [$w configure]
    foreach spec $all {
        if {[llength $spec] == 5 && [lindex $spec 1] in $names} {
            lappend specs {*}[lrange $spec 0 3]
            dict set aliases [lindex $spec 0] [lindex $spec 0]
        }
    }
    foreach spec $all {
        if {[llength $spec] == 2 && [dict exists $aliases [lindex $spec 1]]} {
            dict set aliases [lindex $spec 0] [lindex $spec 1]
        }
    }
    set colourSpecs($class) $specs
    set colourAliases($class) $aliases
}

# $w's colour options: a dictionary from option to {dbName dbClass default
# value}; empty when $w is not a widget that has any.
proc ttk::theme::lumovex::priv::ColourOptions {w} {
    variable colourSpecs
    set out {}
    if {[catch {winfo class $w} class]} {
        return $out
    }
    if {![info exists colourSpecs($class)] && [catch {LearnClass $w $class}]} {
        return $out
    }
    foreach {option dbName dbClass default} $colourSpecs($class) {
        if {![catch {$w cget $option} value]} {
            dict set out $option [list $dbName $dbClass $default $value]
        }
    }
    return $out
}

# The colour options among the options of a creation command, by their
# full names.  Tk also takes unique abbreviations, which [configure]
# resolves.
proc ttk::theme::lumovex::priv::NamedColours {w arguments} {
    variable colourAliases
    set class [winfo class $w]
    if {![info exists colourAliases($class)] && [catch {LearnClass $w $class}]} {
        return {}
    }
    set aliases $colourAliases($class)
    set named {}
    foreach {option value} $arguments {
        if {[dict exists $aliases $option]} {
            lappend named [dict get $aliases $option]
        } elseif {[llength [dict filter $aliases key $option*]]
                && ![catch {$w configure $option} spec] && [llength $spec] == 5
                && [dict exists $aliases [lindex $spec 0]]} {
            lappend named [lindex $spec 0]
        }
    }
    return $named
}

proc ttk::theme::lumovex::priv::InTkDialog {w} {
    variable tkDialogClasses
    expr {![catch {winfo class [winfo toplevel $w]} class] && $class in $tkDialogClasses}
}

# Runs as each classic widget is made: every colour option its creation
# command did not name came from the database or Tk's defaults, and is the
# library's to change.
proc ttk::theme::lumovex::priv::WidgetMade {command code result op} {
    if {$code != 0 || [catch {winfo exists $result} exists] || !$exists} {
        return
    }
    catch {Enter $result [lrange $command 2 end]}
}

proc ttk::theme::lumovex::priv::Enter {w arguments} {
    variable given
    variable pending
    variable active
    variable sweepAt
    if {[array size given] + [array size pending] >= $sweepAt} {
        Sweep
    }
    unset -nocomplain given($w) pending($w)
    if {[InTkDialog $w]} {
        # A Tk dialog may be made under another theme and shown again
        # later: what its script named is taken as the library's now.
        set options [ColourOptions $w]
        set ours {}
        dict for {option spec} $options {
            dict set ours $option [lindex $spec 3]
        }
        set given($w) $ours
        if {$active} {
            Finish [list $w $options $ours]
        }
        return
    }
    # Which options were named is all there is to keep now; the others
    # are weighed when the library first recolours the widget.
    set named {}
    if {[llength $arguments]} {
        set named [NamedColours $w $arguments]
    }
    if {!$active || ![llength $named]} {
        set pending($w) $named
        return
    }
    # A widget made with some colours of its own has the database's
    # others, which it holds now, kept readable on them.
    set options [ColourOptions $w]
    set ours {}
    dict for {option spec} $options {
        if {$option ni $named} {
            dict set ours $option [lindex $spec 3]
        }
    }
    set given($w) $ours
    Finish [list $w $options $ours] current
}

proc ttk::theme::lumovex::priv::Sweep {} {
    variable given
    variable pending
    variable sweepAt
    foreach name {given pending} {
        foreach w [array names $name] {
            if {![winfo exists $w]} {
                unset ${name}($w)
            }
        }
    }
    set sweepAt [expr {max(256, 2 * ([array size given] + [array size pending]))}]
}

proc ttk::theme::lumovex::priv::WatchWidgetCreation {} {
    variable classicCommands
    set handler ::ttk::theme::lumovex::priv::WidgetMade
    foreach command $classicCommands {
        if {[namespace which -command ::$command] eq ""} {
            continue
        }
        if {[lsearch -exact [trace info execution ::$command] [list leave $handler]] < 0} {
            trace add execution ::$command leave $handler
        }
    }
}

# What the database gives $w's option now, or Tk's default.
proc ttk::theme::lumovex::priv::DatabaseValue {w spec} {
    lassign $spec dbName dbClass default
    set value [option get $w $dbName $dbClass]
    if {$value eq ""} {
        return $default
    }
    return $value
}

# The first time the library recolours a widget, its options that hold
# what the database or Tk gives are the library's, except those its
# creation command named.  For a widget made before the package loaded,
# which options were named cannot be told.
proc ttk::theme::lumovex::priv::Adopt {w options named} {
    variable given
    set ours {}
    dict for {option spec} $options {
        set value [lindex $spec 3]
        if {$option ni $named && [SameColour $value [DatabaseValue $w $spec]]} {
            dict set ours $option $value
        }
    }
    set given($w) $ours
}

# Before the database changes: $w, its colour options, and which of them
# are still the library's.  An option that no longer holds the value the
# library left there was changed by the application, and is its own from
# now on.
proc ttk::theme::lumovex::priv::Plan {w} {
    variable given
    variable pending
    set options [ColourOptions $w]
    if {[info exists pending($w)]} {
        Adopt $w $options $pending($w)
        unset pending($w)
    } elseif {![info exists given($w)]} {
        Adopt $w $options {}
    }
    set ours {}
    dict for {option value} $given($w) {
        if {[dict exists $options $option]
                && [SameColour [lindex [dict get $options $option] 3] $value]} {
            dict set ours $option $value
        }
    }
    set given($w) $ours
    list $w $options $ours
}

# After the database changed: the library's options of a planned widget
# take what the database gives now (or keep what they hold, `from`
# current), kept readable against the application's colours, and are
# remembered as the library's.
proc ttk::theme::lumovex::priv::Finish {plan {from database}} {
    variable given
    lassign $plan w options ours
    if {![winfo exists $w] || ![dict size $ours]} {
        return
    }
    set current {}
    set target {}
    dict for {option spec} $options {
        dict set current $option [lindex $spec 3]
        if {$from eq "database" && [dict exists $ours $option]} {
            dict set target $option [DatabaseValue $w $spec]
        } else {
            dict set target $option [lindex $spec 3]
        }
    }
    set final [ReadablePairs $options $current $target $ours]
    set changes {}
    dict for {option value} $ours {
        set new [dict get $final $option]
        if {$new ne [dict get $current $option]} {
            lappend changes $option $new
        }
        dict set ours $option $new
    }
    if {[llength $changes] && [catch {$w configure {*}$changes}]} {
        # A value the widget refuses: leave every option as it was.
        return
    }
    set given($w) $ours
}

# The values the library's options end with: their targets, except where
# a pair's other colour is fixed (the application's, or given by an entry
# of the application's in the database: a value none of the library's
# entries for that option holds) and the target does not read on it.
# Then the option keeps its value if that reads, else takes black or
# white.  A pair of the library's own colours is left as GTK gives it, and
# a pair of the application's as the application made it.
proc ttk::theme::lumovex::priv::ReadablePairs {options current target ours} {
    variable colourPairs
    set final $target
    foreach {a b minimum} $colourPairs {
        if {![dict exists $final $a] || ![dict exists $final $b]} {
            continue
        }
        set aOurs [dict exists $ours $a]
        set bOurs [dict exists $ours $b]
        if {!$aOurs && !$bOurs} {
            continue
        }
        set aFixed [expr {!$aOurs || [FromOtherEntry $options $target $a]}]
        set bFixed [expr {!$bOurs || [FromOtherEntry $options $target $b]}]
        # Two of GTK's colours, or two of the application's.
        if {$aFixed == $bFixed} {
            continue
        }
        set colourA [NormaliseColour [dict get $final $a]]
        set colourB [NormaliseColour [dict get $final $b]]
        if {$colourA eq "" || $colourB eq "" || [Contrast $colourA $colourB] >= $minimum} {
            continue
        }
        if {$bFixed} {
            set m $a; set on $colourB
        } else {
            set m $b; set on $colourA
        }
        set kept [NormaliseColour [dict get $current $m]]
        dict set final $m [Readable [NormaliseColour [dict get $final $m]] $on $kept $minimum]
    }
    return $final
}

# Whether the database gives $option a value that none of the library's
# entries for it holds: an entry of the application's.
proc ttk::theme::lumovex::priv::FromOtherEntry {options target option} {
    variable entryValues
    set dbName [lindex [dict get $options $option] 0]
    if {![dict exists $entryValues $dbName]} {
        return 0
    }
    set values [dict get $entryValues $dbName]
    set value [dict get $target $option]
    expr {$value ni $values && [NormaliseColour $value] ni $values}
}

# Changes the option database with $script and brings the classic widgets
# along.
proc ttk::theme::lumovex::priv::RecolourAround {script} {
    set plans {}
    foreach w [Widgets .] {
        lappend plans [Plan $w]
    }
    uplevel 1 $script
    foreach plan $plans {
        Finish $plan
    }
    Sweep
}

namespace eval ttk::theme::lumovex::priv {
    # The values of the library's own database entries, by option name.
    variable entryValues {}
}

# Puts the entries {pattern value ...} in the database and brings the
# classic widgets along.
proc ttk::theme::lumovex::priv::SetEntries {entries} {
    variable optionPriority
    variable entryValues
    set values {}
    foreach {pattern value} $entries {
        dict lappend values [lindex [split $pattern .*] end] [NormaliseColour $value]
    }
    RecolourAround {
        set entryValues $values
        foreach {pattern value} $entries {
            option add $pattern $value $optionPriority
        }
    }
}

proc ttk::theme::lumovex::priv::ApplyOptions {} {
    variable classicTable
    variable palette
    set entries {}
    foreach {pattern class colour} $classicTable {
        lappend entries $pattern $palette($colour)
    }
    SetEntries $entries
    Step FollowIconLists
}

# Puts Tk's own defaults back in front of the theme's entries: the
# database has no way to take an entry out again.
proc ttk::theme::lumovex::priv::RestoreOptions {} {
    variable classicTable
    set entries {}
    foreach {pattern class colour} $classicTable {
        set default [TkDefault $pattern $class]
        if {$default ne ""} {
            lappend entries $pattern $default
        }
    }
    SetEntries $entries
}

# Tk's file dialogs list files in an icon list, which paints a name it
# deselects black whatever the list's background (and, having replaced the
# tags of a selected name, no longer finds it by its "text" tag): in a dark
# list that name would vanish.  A mixin gives every name that is not
# selected the list's text colour from the database again.
# The library may be sourced again into the same interpreter.
if {![info object isa class ::ttk::theme::lumovex::priv::IconListText]} {
    oo::class create ::ttk::theme::lumovex::priv::IconListText
}
oo::define ::ttk::theme::lumovex::priv::IconListText {
    method DrawSelection {} {
        set result [next]
        my variable canvas
        set fill [option get $canvas foreground Foreground]
        if {$fill ne ""} {
            foreach item [$canvas find all] {
                if {[$canvas type $item] eq "text"
                        && "selectionText" ni [$canvas gettags $item]} {
                    $canvas itemconfigure $item -fill $fill
                }
            }
        }
        return $result
    }
}

namespace eval ttk::theme::lumovex::priv {
    # Tk's commands that open a dialog with an icon list.
    variable iconListDialogs {::tk_getOpenFile ::tk_getSaveFile ::tk_chooseDirectory}
}

# Tk's icon list script is loaded when it is first used.  Loading it here
# (and with it, the first time, every tclIndex on auto_path) would cost a
# tenth of the whole load, for a dialog most applications never open: the
# mixin goes on when the first of Tk's file or directory dialogs opens.
proc ttk::theme::lumovex::priv::FollowIconLists {} {
    variable iconListDialogs
    if {[info commands ::tk::IconList] ne ""} {
        AddIconListMixin
        return
    }
    set handler ::ttk::theme::lumovex::priv::IconListDialogOpens
    set waiting 0
    foreach command $iconListDialogs {
        if {[info procs $command] ne ""} {
            if {[list enter $handler] ni [trace info execution $command]} {
                trace add execution $command enter $handler
            }
            set waiting 1
        }
    }
    if {!$waiting} {
        # A Tk without those commands: the icon list is loaded now.
        catch {auto_load ::tk::IconList}
        AddIconListMixin
    }
}

proc ttk::theme::lumovex::priv::IconListDialogOpens {args} {
    variable iconListDialogs
    foreach command $iconListDialogs {
        catch {trace remove execution $command enter \
            ::ttk::theme::lumovex::priv::IconListDialogOpens}
    }
    catch {auto_load ::tk::IconList}
    AddIconListMixin
}

proc ttk::theme::lumovex::priv::AddIconListMixin {} {
    set mixin ::ttk::theme::lumovex::priv::IconListText
    if {[info commands ::tk::IconList] ne ""
            && $mixin ni [info class mixins ::tk::IconList]} {
        oo::define ::tk::IconList mixin -append $mixin
    }
}
