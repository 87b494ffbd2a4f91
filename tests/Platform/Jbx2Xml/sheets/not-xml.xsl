Name;East;North
this is no style sheet
