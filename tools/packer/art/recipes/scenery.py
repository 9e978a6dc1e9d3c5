from ..studio import recipe
from ..svg import *
@recipe
def landscape(w, h, palette="spring", seed=1, horizon=0.5, features=""):
    return rect(0,0,w,h,linear("#8fb8c9", "#f6dfb0", "#5d7d45"))
