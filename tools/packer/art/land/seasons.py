"""The colours of a place at a time."""
from collections import namedtuple

Season = namedtuple("Season", "sky haze sun peak rock grass earth water leaf bloom")

SEASONS = {
    "spring": Season(
        "#6fb0d4", "#f7edcb", "#fff6d8", "#2f7f86", "#6fa382", "#94b565", "#e2cb98", "#6db4c4", "#4c8c4e", "#f5a9bb"
    ),
    "summer": Season(
        "#3f94d0", "#e2f1e0", "#fffbe8", "#1f6a70", "#468c62", "#68a04c", "#d4bc84", "#3f9cb8", "#2c7040", "#8cc454"
    ),
    "autumn": Season(
        "#86aec0", "#fae2b0", "#fff0c4", "#6c6a6c", "#a8844e", "#c2a652", "#e8cf9c", "#6a9ea8", "#c8702a", "#d2402a"
    ),
    "winter": Season(
        "#7c98b8", "#eef2f6", "#ffffff", "#5a7494", "#9fb2c6", "#e2eaf0", "#b8bcc0", "#7fa8c4", "#41685f", "#e0586a"
    ),
    "dawn": Season(
        "#41688f", "#fbd9a0", "#e8503a", "#1f5666", "#4f8a80", "#7c9c5c", "#dcc08c", "#5c98a8", "#35684c", "#f4a0b0"
    ),
    "dusk": Season(
        "#4a3668", "#f7a860", "#ffe6a4", "#42305a", "#80506a", "#8a7c48", "#cfa270", "#9a6c84", "#4c5838", "#e8806a"
    ),
    "night": Season(
        "#0c1430", "#4c6890", "#fdf6d8", "#16264a", "#28446a", "#2e4e50", "#66707c", "#24446e", "#1c3c3c", "#a890c8"
    ),
    "desert": Season(
        "#6ca4c4", "#fbe6b4", "#fff8e0", "#a05c3c", "#cc9058", "#ddb974", "#f2dca8", "#58a8b0", "#8a8c48", "#d8a038"
    ),
    "marsh": Season(
        "#7c9c98", "#dfe6c8", "#f6f4dc", "#34584f", "#587c60", "#68864e", "#a8a074", "#4c8078", "#2e5838", "#b884c8"
    ),
    "war": Season(
        "#2c1418", "#e87c38", "#ffd070", "#301a20", "#6a3028", "#6c5236", "#a47c54", "#6c3c3c", "#3c3424", "#e8602c"
    ),
    "ink": Season(
        "#e6d6ae", "#f6ebcc", "#c8402e", "#3c4442", "#8c8c78", "#dccb9e", "#f2e6c4", "#aab8ac", "#5c6650", "#c8504a"
    ),
}
