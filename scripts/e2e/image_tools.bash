# Shared by the image-tools flows (sourced, not a flow itself): headless runs of the
# sceneExtras demo on data folders of the flow's own, failing on any error line.
# Needs: $game (the binary), $tmp (the flow's temporary folder), $flow (its name).
fail() { echo "$flow: $*" >&2; exit 1; }

play_extras() {  # play_extras NAME SCRIPT-FILE: the log in $tmp/NAME.log
  local name="$1" script="$2"
  "$game" --headless --scene sceneExtras --data-dir "$tmp/$name" --script "$script" --seconds 60 \
    --log-file "$tmp/$name.log" 2> /dev/null \
    || fail "$name: the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/$name.log"))"
  ! grep -q '^\[error\]' "$tmp/$name.log" || fail "$name: $(grep -m1 '^\[error\]' "$tmp/$name.log")"
}

# Script steps: horizontal strokes over the whole card (640 x 400 units, centred at
# (540, 800)), 70 units apart, so that the 50-texel brush leaves no gap.
card_strokes() {
  local y
  for y in 625 695 765 835 905 975; do
    printf '{"drag": [[240, %s], [840, %s]], "seconds": 0.4}\n' "$y" "$y"
  done
}

# png_region FILE X0 Y0 X1 Y1: "COLOURS R G B" for the pixels [X0, X1) x [Y0, Y1) of an
# 8-bit RGB or RGBA PNG (rows from the top): distinct colours, and each channel's mean.
png_region() {
  perl -MCompress::Zlib -e '
    my ($file, $x0, $y0, $x1, $y1) = @ARGV;
    open(my $in, "<:raw", $file) or die "$file: $!\n"; local $/; my $d = <$in>;
    my ($w, $h, $bpp, $idat) = (0, 0, 3, "");
    for (my $p = 8; $p < length $d;) {
      my ($len, $type) = unpack("Na4", substr($d, $p, 8));
      if ($type eq "IHDR") {
        ($w, $h) = unpack("NN", substr($d, $p + 8, 8));
        $bpp = ord(substr($d, $p + 17, 1)) == 6 ? 4 : 3;
      }
      $idat .= substr($d, $p + 8, $len) if $type eq "IDAT";
      $p += 12 + $len;
    }
    my $raw = uncompress($idat) // die "$file: bad image data\n";
    my ($stride, @prev, %seen, @sum, $n) = ($w * $bpp);
    @prev = (0) x $stride;
    for my $y (0 .. $h - 1) {
      my $f = ord(substr($raw, $y * ($stride + 1), 1));
      my @c = unpack("C*", substr($raw, $y * ($stride + 1) + 1, $stride));
      for my $i (0 .. $stride - 1) {
        my ($a, $b, $u) = ($i >= $bpp ? $c[$i - $bpp] : 0, $prev[$i], $i >= $bpp ? $prev[$i - $bpp] : 0);
        my $pred = $f == 1 ? $a : $f == 2 ? $b : $f == 3 ? int(($a + $b) / 2) : 0;
        if ($f == 4) {
          my ($pa, $pb, $pc) = (abs($b - $u), abs($a - $u), abs($a + $b - 2 * $u));
          $pred = $pa <= $pb && $pa <= $pc ? $a : $pb <= $pc ? $b : $u;
        }
        $c[$i] = ($c[$i] + $pred) & 255;
      }
      @prev = @c;
      next if $y < $y0 || $y >= $y1;
      for my $x ($x0 .. $x1 - 1) {
        my @px = @c[$bpp * $x .. $bpp * $x + 2];
        $seen{"@px"} = 1; $sum[$_] += $px[$_] for 0 .. 2; $n++;
      }
    }
    printf "%d %d %d %d\n", scalar(keys %seen), map { $_ / $n } @sum;' "$@"
}
