import Vorlano
import Vorlano.Ui

// The frame of a scrolling text, with an orange rim.
TextAreaBgInputSkin {
    picture: Assets.url("input_bg_orange")
}
