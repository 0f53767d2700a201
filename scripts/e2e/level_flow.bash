# Shared by the level_flow_*.sh flows (sourced, not a flow itself): headless DidUdiv
# runs on a data folder of the flow's own and readers of the stored DidUdiv record.
# Needs: $game (the binary), $tmp (the flow's temporary folder), $flow (its name).
fail() { echo "$flow: $*" >&2; exit 1; }

play() {  # play DATA-NAME SCRIPT-FILE [more options]: adverts off, the log in $tmp/DATA-NAME.log
  local data="$1" script="$2"; shift 2
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/$data" \
    --script "$script" --seconds 300 --log-file "$tmp/$data.log" "$@" 2> /dev/null \
    || fail "$data: the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/$data.log"))"
  ! grep -q '^\[error\]' "$tmp/$data.log" || fail "$data: $(grep -m1 '^\[error\]' "$tmp/$data.log")"
}

# record FILE: the DidUdiv record of a --dump-prefs output (its quotes come escaped).
record() { grep -o '"_SaveKey":"[^}]*}' "$1" | sed 's/\\"/"/g'; }
# field NAME RECORD: one member's value.
field() { grep -oE "\"$1\":(\"[^\"]*\"|[^,}]*)" <<< "$2" | cut -d: -f2 | tr -d '"'; }
expect_field() {  # expect_field WHAT NAME RECORD EXPECTED
  local got; got="$(field "$2" "$3")"
  [ "$got" = "$4" ] || fail "$1: $2 is '$got', expected $4"
}

# Script steps: the main screen up, then a drag on it starts the level.
MAIN_SCREEN='{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
START_DRAG='{"drag": [[540, 700], [540, 900]], "seconds": 0.3}'
