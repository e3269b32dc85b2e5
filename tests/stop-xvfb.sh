# Sourced by the scripts that start a private Xvfb.
#
# stop_xvfb PID: stops the server, and reaps it when it is this shell's
# child.  Xvfb can lose a TERM: its handler only notes the signal, and one
# that lands just before the server goes to sleep leaves it waiting with no
# timeout (seen here once under a loaded machine, which left the test's
# wrapper waiting for it).  So TERM is sent again while the server lives,
# and after five tries it is killed.
xvfb_alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

stop_xvfb() {
  local pid=$1 try i
  for ((try = 0; try < 5; try++)); do
    kill -TERM "$pid" 2>/dev/null || break
    for ((i = 0; i < 10; i++)); do
      xvfb_alive "$pid" || break 2
      sleep 0.1
    done
  done
  xvfb_alive "$pid" && kill -KILL "$pid" 2>/dev/null
  # Reaps it when it is this shell's child; the server's status is no
  # caller's concern.
  wait "$pid" 2>/dev/null
  return 0
}
