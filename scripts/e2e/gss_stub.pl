#!/usr/bin/perl
# A stand-in of the config and report server for the host-platform flows, on
# 127.0.0.1 only: GET /gss?m=gconfig answers with CONFIG-FILE, m=login with a fixed
# uid, m=rlevel and m=revent with "ok"; anything else is a 404. Every request line is
# appended to REQUEST-LOG. It writes its port to PORT-FILE once it listens and stops by
# itself after SECONDS (default 60) or 500 requests, whichever comes first.
#   perl gss_stub.pl CONFIG-FILE REQUEST-LOG PORT-FILE [SECONDS]
# Perl's core modules only: perl-base is on every Debian machine.
use strict;
use warnings;
use IO::Socket::INET;
use IO::Select;

my ($config_file, $request_log, $port_file, $seconds) = @ARGV;
die "usage: gss_stub.pl CONFIG-FILE REQUEST-LOG PORT-FILE [SECONDS]\n" unless defined $port_file;
$seconds //= 60;
use constant UID => 4242;
use constant MAX_REQUESTS => 500;

my $server = IO::Socket::INET->new(LocalAddr => '127.0.0.1', LocalPort => 0, Proto => 'tcp', Listen => 16, ReuseAddr => 1)
  or die "gss_stub: cannot listen on 127.0.0.1: $!\n";
open(my $port_out, '>', "$port_file.part") or die "gss_stub: $port_file: $!\n";
print $port_out $server->sockport(), "\n";
close $port_out;
rename("$port_file.part", $port_file) or die "gss_stub: $port_file: $!\n";

sub config_text {
  open(my $in, '<', $config_file) or return undef;
  local $/;
  my $text = <$in>;
  close $in;
  return $text;
}

sub answer {
  my ($client, $status, $body) = @_;
  print $client "HTTP/1.1 $status\r\nContent-Type: application/json\r\nContent-Length: " . length($body)
    . "\r\nConnection: close\r\n\r\n$body";
}

my $deadline = time + $seconds;
my $select = IO::Select->new($server);
my $served = 0;
while ($served < MAX_REQUESTS && time < $deadline) {
  next unless $select->can_read(0.2);
  my $client = $server->accept() or next;
  # A client that never sends its request costs at most 2 s.
  my $request = eval {
    local $SIG{ALRM} = sub { die "timeout\n" };
    alarm 2;
    my $line = <$client> // '';
    while (my $header = <$client>) { last if $header =~ /^\r?\n$/; }
    alarm 0;
    $line;
  };
  unless (defined $request) { close $client; next; }
  $request =~ s/\r?\n$//;
  $served++;
  open(my $log, '>>', $request_log) or die "gss_stub: $request_log: $!\n";
  print $log "$request\n";
  close $log;
  my ($method, $target) = split / /, $request;
  $target //= '';
  my ($path, $query) = split /\?/, $target, 2;
  $query //= '';
  my ($operation) = $query =~ /(?:^|&)m=([^&]*)/;
  $operation //= '';
  if (($method // '') ne 'GET' || $path ne '/gss') {
    answer($client, '404 Not Found', '{}');
  } elsif ($operation eq 'gconfig') {
    my $config = config_text();
    defined $config ? answer($client, '200 OK', $config) : answer($client, '500 Internal Server Error', '{}');
  } elsif ($operation eq 'login') {
    answer($client, '200 OK', '{"uid":' . UID . '}');
  } elsif ($operation eq 'rlevel' || $operation eq 'revent') {
    answer($client, '200 OK', 'ok');
  } else {
    answer($client, '404 Not Found', '{}');
  }
  close $client;
}
