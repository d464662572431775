#!/bin/sh
# The installed client's demo world ends with the client: none is left running after a client's
# exit, and none outlives a client that is killed. The waits are for a condition, bounded far
# beyond any machine's load.
#   DemoWorldEndsWithItsClient.sh PREFIX_ROOT WORK_DIR
root=$1
work=$2
server="$root/games/cardclient-devserver"
gone() { ! pgrep -f "^$server" >/dev/null; }
gone || { echo "a server was left running by the client's exit"; exit 1; }
"$root/games/cardclient" --headless --home "$work/home" --log-file "$work/killed.log" >/dev/null 2>&1 &
client=$!
for _ in $(seq 3000); do
    ! gone && grep -q "playing the demo world" "$work/killed.log" 2>/dev/null && break
    sleep 0.1
done
gone && { echo "the client started no server"; kill "$client"; exit 1; }
kill -KILL "$client"
for _ in $(seq 3000); do
    gone && exit 0
    sleep 0.1
done
echo "the server outlived its killed client"
exit 1
