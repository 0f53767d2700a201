#!/usr/bin/env perl
# Checks the layers of src/ against the modules the build declares: every include
# that crosses into another module's folder must be one of the DEPS its module lists
# in rb_module(...), every listed module must really be included, the declared edges
# must not form a circle, and platform modules may list only platform modules. So no
# two folders include each other and the runtime includes no game code.
# Usage: scripts/check-layers.pl [SRC_DIR]; prints each violation, exits 1 on any.
use strict;
use warnings;

my $src = shift // 'src';
my (%folder_of, %deps_of, %files_in, @violations);

# rb_module(NAME DEPS ...) of every folder's CMakeLists.txt; only modules count.
for my $cmake (split /\n/, `find '$src' -name CMakeLists.txt`) {
  open my $in, '<', $cmake or die "$cmake: $!\n";
  my $text = do { local $/; <$in> };
  next unless $text =~ /rb_module\(\s*(\w+)([^)]*)\)/;
  my ($name, $args) = ($1, $2);
  (my $folder = $cmake) =~ s{^\Q$src\E/(.*)/CMakeLists\.txt$}{$1};
  $folder_of{$name} = $folder;
  my @deps = $args =~ /\bDEPS\b(.*)/s ? split ' ', $1 : ();
  $deps_of{$name} = { map { $_ => 0 } @deps };
}
die "$src: no rb_module found\n" unless %folder_of;

my %module_at = reverse %folder_of;
sub is_platform { $folder_of{ $_[0] } =~ m{^platform/} }

# The module whose folder holds the path: the longest folder that is a prefix.
sub module_of {
  my ($path) = @_;
  my @parts = split m{/}, $path;
  for (my $n = @parts - 1; $n > 0; --$n) {
    my $m = $module_at{ join '/', @parts[0 .. $n - 1] };
    return $m if $m;
  }
  return undef;
}

# rb_platform stands for every runtime module.
sub declares {
  my ($module, $target) = @_;
  my $deps = $deps_of{$module};
  if (exists $deps->{$target}) { $deps->{$target} = 1; return 1; }
  if (is_platform($target) && !is_platform($module) && exists $deps->{rb_platform}) {
    $deps->{rb_platform} = 1;
    return 1;
  }
  return 0;
}

for my $file (sort split /\n/, `find '$src' -name '*.h' -o -name '*.cpp'`) {
  (my $rel = $file) =~ s{^\Q$src\E/}{};
  my $module = module_of($rel) or next;    # main.cpp and its helpers: the executable
  ++$files_in{$module};
  open my $in, '<', $file or die "$file: $!\n";
  while (my $line = <$in>) {
    next unless $line =~ /^\s*#\s*include\s*"([^"]+)"/;
    my $header = $1;
    next unless -e "$src/$header";
    my $target = module_of($header);
    next if !$target || $target eq $module || declares($module, $target);
    my $why = is_platform($module) && !is_platform($target) ? ' (the runtime includes no game code)' : '';
    push @violations, "$src/$rel:$.: includes $header, but $module does not list $target in DEPS$why";
  }
}

for my $module (sort keys %deps_of) {
  for my $dep (sort keys %{ $deps_of{$module} }) {
    next unless $folder_of{$dep} || $dep eq 'rb_platform';    # a library, not a module
    if (is_platform($module) && ($dep eq 'rb_platform' || !is_platform($dep))) {
      push @violations, "$module lists $dep: a runtime module lists runtime modules only";
    } elsif (!$deps_of{$module}{$dep} && $files_in{$module}) {
      push @violations, "$module lists $dep, but nothing in $src/$folder_of{$module} includes it";
    }
  }
}

# A circle among the declared edges (depth-first search, rb_platform left out).
my %state;
sub visit {
  my ($module, @path) = @_;
  return if ($state{$module} // '') eq 'done';
  if (($state{$module} // '') eq 'open') {
    my @circle = (@path[(grep { $path[$_] eq $module } 0 .. $#path)[0] .. $#path], $module);
    push @violations, 'DEPS form a circle: ' . join(' -> ', @circle);
    return;
  }
  $state{$module} = 'open';
  visit($_, @path, $module) for grep { $folder_of{$_} } sort keys %{ $deps_of{$module} };
  $state{$module} = 'done';
}
visit($_) for sort keys %deps_of;

print "$_\n" for @violations;
exit(@violations ? 1 : 0);
