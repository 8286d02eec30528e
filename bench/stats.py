"""The few statistics the report needs, on lists of seconds."""

import random
import statistics


def summary(samples):
    return {"median": statistics.median(samples), "min": min(samples), "max": max(samples)}


def median_difference_interval(first, second, rounds=2000, stream=1):
    """A 95% bootstrap interval of median(first) - median(second)."""
    rng = random.Random(stream)
    differences = sorted(statistics.median(rng.choices(first, k=len(first))) -
                         statistics.median(rng.choices(second, k=len(second))) for _ in range(rounds))
    return differences[int(rounds * 0.025)], differences[int(rounds * 0.975) - 1]


def ms(seconds):
    return f"{seconds * 1000:8.1f} ms"


def mib(size):
    return f"{size / 1048576:6.2f} MiB"
