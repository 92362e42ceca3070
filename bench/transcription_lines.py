#!/usr/bin/env python3
"""Prints deterministic stressed Russian lines (UTF-8, one phrase a line) for comparing the
transcription's outputs before and after a change: words of Russian shape with the combining
acute or grave, clitics, listed spellings, hyphens, capitals, punctuation, the course's signs and a few bare words.
Usage: bench/transcription_lines.py [COUNT]   (default 100000; the same count gives the same lines)"""
import random
import sys

ACUTE, GRAVE = "\u0301", "\u0300"
ONSETS = ["", "", "б", "в", "г", "д", "ж", "з", "к", "л", "м", "н", "п", "р", "с", "т", "ф", "х", "ц",
          "ч", "ш", "щ", "ст", "пр", "кр", "тр", "др", "гл", "сл", "зв", "вс", "сч", "зч", "жч", "жж",
          "зж", "вств", "стн", "здн", "лнц", "тс", "дс", "чт", "сш", "зш", "сж", "гк", "мягк", "легк"]
VOWELS = ["а", "о", "у", "ы", "э", "и", "е", "я", "ю", "ё"]
CODAS = ["", "", "", "н", "л", "р", "с", "т", "к", "й", "м", "ть", "сь", "ь", "ъ", "д", "б", "з",
         "ж", "г", "в", "дь", "зд", "ст", "тся", "ться", "жд", "вш"]
ENDINGS = ["", "", "", "ого", "его", "ться", "тся", "ие", "ье", "ая", "ый", "ий", "ов", "ам", "ями"]
CLITICS = ["без", "в", "во", "для", "до", "за", "из", "к", "на", "над", "не", "ни", "о", "об", "от",
           "по", "под", "при", "про", "с", "со", "у", "через", "сквозь", "так", "то"]
ENCLITICS = ["же", "ж", "ли", "бы", "б", "то"]
LISTED = ["мо́ре", "по́ле", "го́ре", "зда́ние", "пла́тье", "что́", "что́бы", "сего́дня", "мно́го",
          "дро́жжи", "по́зже", "до́ждь", "мя́гкий", "лёгкий", "где́", "как", "е́сть", "нового"]
PUNCTUATION = [" ", " ", " ", " ", ", ", ". ", "! ", "? ", " - ", "-", " / ", "... ", ": ", "; ",
               " (", ") ", " «", "» ", "\t"]


def word(rng):
    syllables = rng.randint(1, 5)
    stressed = rng.randrange(syllables)
    second = rng.randrange(syllables) if rng.random() < 0.08 else -1
    text = ""
    for i in range(syllables):
        text += rng.choice(ONSETS) + rng.choice(VOWELS)
        if i == stressed and rng.random() < 0.93:
            text += ACUTE
        elif i == second:
            text += GRAVE
        if i + 1 == syllables or rng.random() < 0.3:
            text += rng.choice(CODAS)
    text += rng.choice(ENDINGS)
    if rng.random() < 0.05:
        text = text[0].upper() + text[1:]
    if rng.random() < 0.04:
        text = signed(rng, text)
    return text


def signed(rng, text):
    """The course's signs inside a word: highlight markers, degree digits, length, boundaries."""
    at = rng.randrange(len(text) + 1)
    sign = rng.choice(["@1", "@0", "@2", "0", "1", "2", ":", "(:)", "%", "$", "*", "|", "_", "\u00a4"])
    return text[:at] + sign + text[at:]


def line(rng):
    parts = []
    for _ in range(rng.choices([1, 2, 3, 5], [50, 25, 15, 10])[0]):
        roll = rng.random()
        if roll < 0.12:
            parts.append(rng.choice(CLITICS))
        elif roll < 0.2:
            parts.append(rng.choice(LISTED))
        else:
            parts.append(word(rng))
        if rng.random() < 0.06:
            parts.append(rng.choice(ENCLITICS))
    out = parts[0]
    for part in parts[1:]:
        out += rng.choice(PUNCTUATION) + part
    return out + (rng.choice([".", "!", "?", ","]) if rng.random() < 0.15 else "")


def main():
    if len(sys.argv) > 1 and not sys.argv[1].isdigit():
        sys.exit(f"Anzahl der Zeilen erwartet, nicht „{sys.argv[1]}“")
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    rng = random.Random(17)
    out = sys.stdout
    for _ in range(count):
        out.write(line(rng) + "\n")


if __name__ == "__main__":
    main()
