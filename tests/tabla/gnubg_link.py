# Run inside GNU Backgammon (gnubg -t -p gnubg_link.py): answers one request per line of
# standard input on the file descriptor named by TABLA_GNUBG_FD, one line per answer.
#
# A request is "L d1 d2 <board>" (every legal play of the roll) or "B d1 d2 <board>" (the
# play chosen at the weakest playing level, Beginner: no lookahead, 0.060 of noise on every
# evaluation), or "Q" to quit. <board> is 50 counts: the side on roll, then the other side,
# each 25 counts: its points 1-24 counted from its own bear-off end, then its bar.
#
# An answer is "OK" followed by the plays, separated by "|", each as "from to from to ...",
# with 25 for the bar and 0 for off; or "ERR" and a reason.
import os
import sys

import gnubg

out = os.fdopen(int(os.environ["TABLA_GNUBG_FD"]), "w")

gnubg.command("set player 0 human")
gnubg.command("set player 1 human")
gnubg.command("new game")
# The hint list evaluates every legal play; no lookahead is needed to list them.
gnubg.command("set evaluation chequerplay evaluation plies 0")
gnubg.command("set evaluation chequerplay evaluation noise 0")

BEGINNER = {"cubeful": 0, "plies": 0, "deterministic": 1, "prune": 0, "noise": 0.060}


def steps(pairs):
    return " ".join("%d %d" % (f, t) for f, t in pairs)


def answer(fields):
    kind = fields[0]
    dice = int(fields[1]), int(fields[2])
    counts = [int(x) for x in fields[3:53]]
    if len(counts) != 50 or not all(1 <= d <= 6 for d in dice):
        return "ERR malformed request"
    board = (counts[25:50], counts[0:25])
    gnubg.command("set board " + gnubg.positionid(board))
    gnubg.command("set dice %d %d" % dice)
    if kind == "L":
        hints = gnubg.hint(100000).get("hint", [])
        return "OK " + "|".join(steps(gnubg.parsemove(h["move"])) for h in hints)
    if kind == "B":
        move = gnubg.findbestmove(board, gnubg.cubeinfo(), BEGINNER)
        return "OK " + steps(zip(move[0::2], move[1::2]))
    return "ERR unknown request"


for line in sys.stdin:
    fields = line.split()
    if not fields:
        continue
    if fields[0] == "Q":
        break
    try:
        reply = answer(fields)
    except Exception as e:  # a position gnubg refuses: say so and go on
        reply = "ERR " + " ".join(str(e).split())
    out.write(reply + "\n")
    out.flush()
