# Shared by the tessel_*.sh flows (sourced, not a flow itself): Tessel as a player gets
# it, picked in the Fennling launcher, its record ("Tessel") and the script steps that
# enter the mode and start a run. The rest is flow.bash's.
# Needs: $game, $tmp, $flow.
save_key=Tessel
start=(--product Fennling)
source "$(dirname "${BASH_SOURCE[0]}")/flow.bash"

# Steps: the launcher's Tessel button, then Tessel's main screen up.
ENTER_TESSEL='{"wait_widget": "My_UI_Main/Modes/Btn_TesselBall", "timeout": 10}
{"tap": "My_UI_Main/Modes/Btn_TesselBall"}
{"wait_widget": "UI_Main/Btn_shop", "timeout": 20}'
# A drag on the main screen starts the run under the HUD.
START_RUN='{"drag": [[540, 700], [540, 900]], "seconds": 0.3}
{"wait_widget": "UI_Game/Btn_pause", "timeout": 5}'
# Steered off the track to the side: the ball falls to its death.
FALL_OFF='{"autopilot": false}
{"drag": [[200, 700], [1000, 700]], "seconds": 0.5}
{"drag": [[200, 700], [1000, 700]], "seconds": 0.5}
{"drag": [[200, 700], [1000, 700]], "seconds": 0.5}
{"drag": [[200, 700], [1000, 700]], "seconds": 0.5}'
# The autopilot wins the level (level 1 takes about 20 s).
WIN_RUN='{"autopilot": true}
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'

tessel_first_start() {  # tessel_first_start DATA-NAME [more options]: enter Tessel once (its record is written), then quit
  local data="$1"; shift
  printf '%s\n' "$ENTER_TESSEL" '{"quit": true}' > "$tmp/first_start.jsonl"
  play "$data" "$tmp/first_start.jsonl" "$@"
}
# The Tessel ball table as built.
TESSEL_BALLS_CSV="$(dirname "$game")/content/Resources/Tessel/Excels_Tessel/balls_Tessel.csv"
