import Dornel.Platform

Scene {
}
