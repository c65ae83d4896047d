"""story LINUX.jsonl OTHER.jsonl [good|bad]: compares the state lines two builds of velmo-replay
printed for the same script and seed. The story must be the same at every line: the clock, the
stage, the score, the event, the arrow, the sound states, and every object's name, state,
visibility and clickability, every emitter's name and activity. Any other difference (a float rounded
differently) is counted and shown, not failed. With good or bad, the story must also have reached
its last stage with that ending (score above or below 0). Exit code 1 when the story differs."""
import json

STORY_GAME = ("Stage", "Score", "EventActive", "ArrowUp", "SoundStates", "StormFlag")
STORY_OBJECT = ("slot", "Name", "State", "Visible", "Clickable", "Pickable")
STORY_EMITTER = ("index", "Name", "kind", "Active", "Emitting")


def story(line):
    game = line.get("Game") or {}
    return {
        "t": line.get("t"),
        "GameExists": line.get("GameExists"),
        "Game": {k: game.get(k) for k in STORY_GAME},
        "Objects": [{k: o.get(k) for k in STORY_OBJECT} for o in line.get("Objects", [])],
        "Emitters": [{k: e.get(k) for k in STORY_EMITTER} for e in line.get("Emitters", [])],
    }


def differences(a, b, path, out):
    if isinstance(a, dict) and isinstance(b, dict):
        for k in sorted(set(a) | set(b)):
            differences(a.get(k), b.get(k), f"{path}.{k}", out)
    elif isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        for x, y in zip(a, b):
            differences(x, y, f"{path}[]", out)
    elif a != b:
        out.setdefault(path, [0, 0.0])
        out[path][0] += 1
        if isinstance(a, (int, float)) and isinstance(b, (int, float)):
            out[path][1] = max(out[path][1], abs(a - b))


def main(argv):
    linux = [json.loads(l) for l in open(argv[0]) if l.startswith("{")]
    windows = [json.loads(l) for l in open(argv[1]) if l.startswith("{")]
    if not linux or len(linux) != len(windows):
        print(f"state lines: {len(linux)} on Linux, {len(windows)} on Windows")
        return 1
    for i, (a, b) in enumerate(zip(linux, windows)):
        if story(a) != story(b):
            out = {}
            differences(story(a), story(b), "", out)
            print(f"the story differs at t={a.get('t')} ms (line {i + 1}): {', '.join(sorted(out))}")
            return 1
    out = {}
    for a, b in zip(linux, windows):
        differences(a, b, "", out)
    last = linux[-1].get("Game") or {}
    ending = argv[2] if len(argv) > 2 else None
    stage, score = last.get("Stage"), last.get("Score") or 0
    if ending and (stage != 5 or (score > 0) != (ending == "good")):
        print(f"the story ends at stage {stage} with score {score}, not the {ending} ending")
        return 1
    print(f"{len(linux)} state lines, same story (stage {last.get('Stage')}, score {last.get('Score')}); "
          f"{sum(n for n, _ in out.values())} other values differ")
    for path, (n, worst) in sorted(out.items()):
        print(f"  {path}: {n} lines, largest difference {worst:g}")
    return 0

