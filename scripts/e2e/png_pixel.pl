#!/usr/bin/env perl
# png_pixel.pl FILE X Y: prints "R G B" of the pixel at X, Y (origin top-left) of an
# 8-bit RGB or RGBA PNG, such as the game's screenshots. Core Perl only.
use strict;
use warnings;
use Compress::Zlib;

my ($file, $x, $y) = @ARGV;
open(my $fh, '<:raw', $file) or die "cannot open $file\n";
local $/;
my $png = <$fh>;
die "$file: not a PNG\n" unless substr($png, 0, 8) eq "\x89PNG\r\n\x1a\n";
my ($pos, $idat, $w, $h, $depth, $type) = (8, '');
while ($pos < length $png) {
  my ($len, $tag) = unpack('Na4', substr($png, $pos, 8));
  my $data = substr($png, $pos + 8, $len);
  ($w, $h, $depth, $type) = unpack('NNCC', $data) if $tag eq 'IHDR';
  $idat .= $data if $tag eq 'IDAT';
  $pos += 12 + $len;
}
die "$file: only 8-bit RGB or RGBA\n" unless $depth == 8 && ($type == 2 || $type == 6);
die "$file: ($x, $y) is outside ${w}x$h\n" unless $x < $w && $y < $h;
my $raw = uncompress($idat) // die "$file: broken image data\n";
my $bpp = $type == 6 ? 4 : 3;
my $stride = $w * $bpp;
my @prev = (0) x $stride;
my @row;
for my $r (0 .. $y) {  # rows are filtered against the one above: undo them in order
  my $filter = ord(substr($raw, $r * ($stride + 1), 1));
  my @cur = unpack('C*', substr($raw, $r * ($stride + 1) + 1, $stride));
  for my $i (0 .. $stride - 1) {
    my $a = $i >= $bpp ? $cur[$i - $bpp] : 0;
    my $b = $prev[$i];
    my $c = $i >= $bpp ? $prev[$i - $bpp] : 0;
    my $p = $a + $b - $c;
    my ($pa, $pb, $pc) = (abs($p - $a), abs($p - $b), abs($p - $c));
    my $pred = $filter == 1 ? $a : $filter == 2 ? $b : $filter == 3 ? int(($a + $b) / 2)
      : $filter == 4 ? ($pa <= $pb && $pa <= $pc ? $a : $pb <= $pc ? $b : $c) : 0;
    $cur[$i] = ($cur[$i] + $pred) & 255;
  }
  @prev = @cur;
  @row = @cur;
}
print join(' ', @row[$x * $bpp .. $x * $bpp + 2]), "\n";
