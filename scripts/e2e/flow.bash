# Shared by the flows (sourced, not a flow itself): headless DidUdiv runs on data
# folders of the flow's own, seeding the stored record, and readers of it.
# Needs: $game (the binary), $tmp (the flow's temporary folder), $flow (its name);
# $scene, when set, is the scene played instead of DidUdiv's ("launcher": the
# product's launcher); $save_key, when set, the record seeded instead of DidUdiv's.
fail() { echo "$flow: $*" >&2; exit 1; }

play() {  # play DATA-NAME SCRIPT-FILE [more options]: adverts off, the log in $tmp/DATA-NAME.log
  local data="$1" script="$2" first=(--scene "${scene:-sceneMain_Sky}"); shift 2
  [ "${scene:-}" != launcher ] || first=()
  "$game" --headless "${first[@]}" --set isOpenAd=false --data-dir "$tmp/$data" \
    --script "$script" --seconds 300 --log-file "$tmp/$data.log" "$@" 2> /dev/null \
    || fail "$data: the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/$data.log"))"
  ! grep -q '^\[error\]' "$tmp/$data.log" || fail "$data: $(grep -m1 '^\[error\]' "$tmp/$data.log")"
}

# Script steps: the main screen up, then a drag on it starts the level.
MAIN_SCREEN='{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
START_DRAG='{"drag": [[540, 700], [540, 900]], "seconds": 0.3}'

first_start() {  # first_start DATA-NAME: the first start writes the record, then quits
  printf '%s\n' "$MAIN_SCREEN" '{"quit": true}' > "$tmp/first_start.jsonl"
  play "$1" "$tmp/first_start.jsonl"
}
seed() {  # seed DATA-NAME MEMBER VALUE [MEMBER VALUE ...]: set members of the stored record
  command -v sqlite3 > /dev/null || fail "the sqlite3 command is needed to seed the record"
  local data="$1" set=""; shift
  while [ $# -ge 2 ]; do set="$set, '\$.$1', $2"; shift 2; done
  sqlite3 "$tmp/$data/prefs.db" "UPDATE prefs SET value = json_set(value$set) WHERE key = '${save_key:-_SaveKey}';"
}

# record FILE [KEY]: the record under KEY (DidUdiv's "_SaveKey") of a --dump-prefs
# output (its quotes come escaped).
record() { grep -o "\"${2:-_SaveKey}\":\"[^}]*}" "$1" | sed 's/\\"/"/g'; }
# field NAME RECORD: one member's value.
field() { grep -oE "\"$1\":(\"[^\"]*\"|[^,}]*)" <<< "$2" | cut -d: -f2 | tr -d '"'; }
expect_field() {  # expect_field WHAT NAME RECORD EXPECTED
  local got; got="$(field "$2" "$3")"
  [ "$got" = "$4" ] || fail "$1: $2 is '$got', expected $4"
}
# The DidUdiv ball table as built.
BALLS_CSV="$(dirname "$game")/content/Resources/Excels/balls.csv"
