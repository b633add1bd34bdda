#pragma once

// A child process for the crash test of the event outbox: the test binary
// runs itself with TESSALINE_OUTBOX_CHILD=<store path>|<endpoint>|<events>.
// The child records that many events, one per frame with a commit each
// (as the game's frame loop does), writes "<store path>.recorded" once all
// are committed, and keeps delivering until it is killed.
bool outboxChildRequested();
int outboxChildMain();
