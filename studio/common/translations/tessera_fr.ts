<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Erreur d&apos;analyse des données</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>Erreur d&apos;opération sur le fichier</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>Ne fermez pas l&apos;application ni le contrôleur pendant la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Veuillez connecter le robot par Bluetooth</translation>
    </message>
    <message>
        <source>未读出固件类型,请使用蓝牙连接机器人</source>
        <translation>Type de micrologiciel non lu, veuillez connecter le robot par Bluetooth</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>Échec de la détection de la version du micrologiciel, erreur réseau</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>Vérification du micrologiciel terminée,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>C&apos;est déjà la dernière version</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>Erreur du micrologiciel</translation>
    </message>
    <message>
        <source>正在升级固件</source>
        <translation>Mise à jour du micrologiciel en cours</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>Impossible de lire les informations de l&apos;appareil. Veuillez reconnecter le robot</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>Micrologiciel manquant</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>Échec de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>Mise à jour terminée, reconnectez le Bluetooth manuellement</translation>
    </message>
    <message>
        <source>正在升级固件,不能退出</source>
        <translation>Mise à jour du micrologiciel en cours, impossible de quitter</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Réglage de la batterie</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>Batterie au lithium</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>Piles sèches</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>Langue du contrôleur</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Échec du réglage</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>Échec de la connexion au contrôleur, veuillez le reconnecter</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>Le type de batterie ne peut pas être réglé</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Réglage réussi</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>安装包不是通过安全连接下载的,未运行</source>
        <translation>Le programme d&apos;installation n&apos;a pas été téléchargé par une connexion sécurisée et n&apos;a pas été lancé</translation>
    </message>
    <message>
        <source>安装包无法启动</source>
        <translation>Impossible de lancer le programme d&apos;installation</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>AI视觉模组</source>
        <translation>Module de vision IA</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> : mise à jour</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Reconnaissance faciale</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>Reconnaissance par apprentissage</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>Reconnaissance de cartes</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>Suivi de route et de ligne</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation> nouvelle version</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>Veuillez choisir un port série</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>选择语言</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>Le changement de langue nécessite de redémarrer le logiciel. Redémarrer maintenant ?</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>Cliquez pour afficher les autres propriétés</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>Choix du capteur</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>Débogueur</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>Contrôleur non connecté</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Échec de la connexion au contrôleur</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>Type de contrôleur non détecté !</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>Type de contrôleur incohérent, veuillez changer de contrôleur !</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>T</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <source>采集手势</source>
        <translation>Collecter le geste</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>Entraîner</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>数字识别验证</source>
        <translation>Vérifier la reconnaissance des chiffres</translation>
    </message>
    <message>
        <source>汽车识别验证</source>
        <translation>Vérifier la reconnaissance des voitures</translation>
    </message>
    <message>
        <source>设置相机IP</source>
        <translation>Régler l&apos;IP de la caméra</translation>
    </message>
    <message>
        <source>设置摄像头类型</source>
        <translation>Régler le type de caméra</translation>
    </message>
    <message>
        <source>初始化背景</source>
        <translation>Initialiser le fond</translation>
    </message>
    <message>
        <source>设置颜色</source>
        <translation>Régler la couleur</translation>
    </message>
    <message>
        <source>设置线宽</source>
        <translation>Régler l&apos;épaisseur du trait</translation>
    </message>
    <message>
        <source>显示图像</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>绘制圆</source>
        <translation>Dessiner un cercle</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>image</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>centre X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>centre Y</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>分割矩形</source>
        <translation>Découper le rectangle</translation>
    </message>
    <message>
        <source>左上X</source>
        <translation>haut gauche X</translation>
    </message>
    <message>
        <source>左上Y</source>
        <translation>haut gauche Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>点1X</source>
        <translation>point 1 X</translation>
    </message>
    <message>
        <source>点1Y</source>
        <translation>point 1 Y</translation>
    </message>
    <message>
        <source>点2X</source>
        <translation>point 2 X</translation>
    </message>
    <message>
        <source>点2Y</source>
        <translation>point 2 Y</translation>
    </message>
    <message>
        <source>点3X</source>
        <translation>point 3 X</translation>
    </message>
    <message>
        <source>点3Y</source>
        <translation>point 3 Y</translation>
    </message>
    <message>
        <source>绘制轮廓</source>
        <translation>Dessiner les contours</translation>
    </message>
    <message>
        <source>阈值X</source>
        <translation>seuil X</translation>
    </message>
    <message>
        <source>阈值Y</source>
        <translation>seuil Y</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>précision</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Dessiner une ellipse</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>高</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>椭圆旋转角度</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>椭圆起始角度</source>
        <translation>angle de départ</translation>
    </message>
    <message>
        <source>终止角度</source>
        <translation>angle de fin</translation>
    </message>
    <message>
        <source>填充多边形</source>
        <translation>Remplir le polygone</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Dessiner une ligne</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>départ X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>départ Y</translation>
    </message>
    <message>
        <source>终点X</source>
        <translation>arrivée X</translation>
    </message>
    <message>
        <source>终点Y</source>
        <translation>arrivée Y</translation>
    </message>
    <message>
        <source>绘制折线</source>
        <translation>Dessiner une polyligne</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Écrire du texte</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Dessiner un rectangle</translation>
    </message>
    <message>
        <source>左上点X</source>
        <translation>haut gauche X</translation>
    </message>
    <message>
        <source>左上点Y</source>
        <translation>haut gauche Y</translation>
    </message>
    <message>
        <source>右下点X</source>
        <translation>bas droite X</translation>
    </message>
    <message>
        <source>右下点Y</source>
        <translation>bas droite Y</translation>
    </message>
    <message>
        <source>加载图片</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>chemin du fichier</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>从视频文件读取图像</source>
        <translation>Lire une image d&apos;une vidéo</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>创建窗口</source>
        <translation>Créer une fenêtre</translation>
    </message>
    <message>
        <source>刷新窗口</source>
        <translation>Rafraîchir la fenêtre</translation>
    </message>
    <message>
        <source>皮肤检测</source>
        <translation>Détection de la peau</translation>
    </message>
    <message>
        <source>识别二维码</source>
        <translation>Lire un code QR</translation>
    </message>
    <message>
        <source>颜色过滤</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>获取宽度</source>
        <translation>Largeur de</translation>
    </message>
    <message>
        <source>获取高度</source>
        <translation>Hauteur de</translation>
    </message>
    <message>
        <source>设置图像尺寸</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
    <message>
        <source>拆分通道</source>
        <translation>Séparer les canaux</translation>
    </message>
    <message>
        <source>合并通道</source>
        <translation>Fusionner les canaux</translation>
    </message>
    <message>
        <source>图像扩边</source>
        <translation>Ajouter une bordure</translation>
    </message>
    <message>
        <source>边框色</source>
        <translation>couleur de bordure</translation>
    </message>
    <message>
        <source>图像加法</source>
        <translation>Additionner les images</translation>
    </message>
    <message>
        <source>图像减法</source>
        <translation>Soustraire les images</translation>
    </message>
    <message>
        <source>图像混合</source>
        <translation>Mélanger les images</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>图像位与</source>
        <translation>ET bit à bit</translation>
    </message>
    <message>
        <source>图像位或</source>
        <translation>OU bit à bit</translation>
    </message>
    <message>
        <source>图像位非</source>
        <translation>NON bit à bit</translation>
    </message>
    <message>
        <source>图像位异或</source>
        <translation>OU exclusif bit à bit</translation>
    </message>
    <message>
        <source>颜色空间转换</source>
        <translation>Convertir l&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>图像颜色过滤</source>
        <translation>Filtrer la couleur de l&apos;image</translation>
    </message>
    <message>
        <source>创建矩阵</source>
        <translation>Créer une matrice</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>随机数数量</source>
        <translation>nombre de valeurs aléatoires</translation>
    </message>
    <message>
        <source>创建算法</source>
        <translation>Créer l&apos;algorithme</translation>
    </message>
    <message>
        <source>使用散布式矩阵</source>
        <translation>utiliser la matrice de dispersion</translation>
    </message>
    <message>
        <source>显示矩阵</source>
        <translation>Afficher la matrice</translation>
    </message>
    <message>
        <source>显示训练过程</source>
        <translation>Afficher l&apos;entraînement</translation>
    </message>
    <message>
        <source>训练数量</source>
        <translation>nombre d&apos;entraînements</translation>
    </message>
    <message>
        <source>显示步长</source>
        <translation>pas d&apos;affichage</translation>
    </message>
    <message>
        <source>动态显示</source>
        <translation>animation</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>人脸注册</source>
        <translation>Enregistrer le visage</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>délai</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>Démarrer la reconnaissance faciale</translation>
    </message>
    <message>
        <source>人脸识别结果</source>
        <translation>Résultat de la reconnaissance faciale</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>Démarrer la reconnaissance des gestes</translation>
    </message>
    <message>
        <source>手势识别结果</source>
        <translation>Résultat de la reconnaissance des gestes</translation>
    </message>
    <message>
        <source>为手势</source>
        <translation>est le geste</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>Démarrer la reconnaissance des émotions</translation>
    </message>
    <message>
        <source>表情识别结果</source>
        <translation>Résultat de la reconnaissance des émotions</translation>
    </message>
    <message>
        <source>为表情</source>
        <translation>est l&apos;émotion</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>资源错误</source>
        <translation>erreur de ressources</translation>
    </message>
    <message>
        <source>Artisan</source>
        <translation>Artisan</translation>
    </message>
    <message>
        <source>泽沃积木编程</source>
        <translation>Zelvorine tessera</translation>
    </message>
    <message>
        <source>ZelvoRine Pavik</source>
        <translation>ZelvoRine Pavik</translation>
    </message>
    <message>
        <source>k_trans_version</source>
        <translation>fr_v0.0.1</translation>
    </message>
    <message>
        <source>ZelvoRine_Tessera</source>
        <translation>ZelvoRine_Tessera</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Son et lumière</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Boucles</translation>
    </message>
    <message>
        <source>自制积木</source>
        <translation>Mes blocs</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Suivi de ligne</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>串行</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>C代码</source>
        <translation>Code C</translation>
    </message>
    <message>
        <source>定义</source>
        <translation>définir</translation>
    </message>
    <message>
        <source>否则</source>
        <translation>sinon</translation>
    </message>
    <message>
        <source>设置电机</source>
        <translation>régler le moteur</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>moteur</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>反转电机</source>
        <translation>inverser le moteur</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>转动</source>
        <translation>tourner de</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>tourner pendant</translation>
    </message>
    <message>
        <source>度</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>圈</source>
        <translation>tours</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>codeur</translation>
    </message>
    <message>
        <source>停止电机</source>
        <translation>arrêter le moteur</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>avancer</translation>
    </message>
    <message>
        <source>停止移动</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>Jouer l'action</translation>
    </message>
    <message>
        <source>退出动作页</source>
        <translation>Quitter la page d&apos;actions</translation>
    </message>
    <message>
        <source>停止动作页</source>
        <translation>Arrêter la page d&apos;actions</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>afficher</translation>
    </message>
    <message>
        <source>指示灯端口</source>
        <translation>port du voyant</translation>
    </message>
    <message>
        <source>电磁铁端口</source>
        <translation>port de l'électroaimant</translation>
    </message>
    <message>
        <source>情感屏 表情</source>
        <translation>écran d'émotions : expression</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>port de l'œil gauche</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>port de l'œil droit</translation>
    </message>
    <message>
        <source>关闭情感屏 表情</source>
        <translation>effacer l'expression de l'écran d'émotions</translation>
    </message>
    <message>
        <source>情感屏 符号</source>
        <translation>écran d'émotions : symbole</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <source>情感屏 自定义</source>
        <translation>écran d'émotions : personnalisé</translation>
    </message>
    <message>
        <source>关闭情感屏</source>
        <translation>effacer l'écran d'émotions</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>lire à voix haute</translation>
    </message>
    <message>
        <source>录音机</source>
        <translation>enregistreur</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>lire l'enregistrement</translation>
    </message>
    <message>
        <source>设置舵机角度模式 ID</source>
        <translation>régler le servo en mode angle, ID</translation>
    </message>
    <message>
        <source>设置舵机旋转模式 ID</source>
        <translation>régler le servo en mode rotation, ID</translation>
    </message>
    <message>
        <source>速度值</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>角度值</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>恢复舵机力矩</source>
        <translation>rétablir le couple du servo</translation>
    </message>
    <message>
        <source>读取舵机ID</source>
        <translation>Lire l'ID du servo</translation>
    </message>
    <message>
        <source>修改舵机ID</source>
        <translation>Modifier l'ID du servo</translation>
    </message>
    <message>
        <source>播放声音</source>
        <translation>jouer le son</translation>
    </message>
    <message>
        <source>数码管</source>
        <translation>afficheur à segments</translation>
    </message>
    <message>
        <source>数码管比分显示</source>
        <translation>afficher le score sur l'afficheur à segments</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>effacer l'afficheur à segments</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>afficher à l'écran</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>effacer l'écran</translation>
    </message>
    <message>
        <source>彩色LED</source>
        <translation>LED couleur</translation>
    </message>
    <message>
        <source>环境光端口</source>
        <translation>port du capteur de lumière</translation>
    </message>
    <message>
        <source>的值</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>单灰度</source>
        <translation>niveau de gris simple</translation>
    </message>
    <message>
        <source>探测值</source>
        <translation>valeur détectée</translation>
    </message>
    <message>
        <source>温度传感器端口</source>
        <translation>port du capteur de température</translation>
    </message>
    <message>
        <source>的温度</source>
        <translation>température</translation>
    </message>
    <message>
        <source>火焰传感器端口</source>
        <translation>port du capteur de flamme</translation>
    </message>
    <message>
        <source>麦克风端口</source>
        <translation>port du microphone</translation>
    </message>
    <message>
        <source>红外测距传感器端口</source>
        <translation>port du capteur de distance infrarouge</translation>
    </message>
    <message>
        <source>红外测距传感器</source>
        <translation>capteur de distance infrarouge</translation>
    </message>
    <message>
        <source>探测距离</source>
        <translation>distance détectée</translation>
    </message>
    <message>
        <source>触碰开关</source>
        <translation>interrupteur tactile</translation>
    </message>
    <message>
        <source>被按下</source>
        <translation>appuyé</translation>
    </message>
    <message>
        <source>磁敏传感器端口</source>
        <translation>port du capteur magnétique</translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation>magnétique</translation>
    </message>
    <message>
        <source>检测到磁场</source>
        <translation>champ magnétique détecté</translation>
    </message>
    <message>
        <source>控制器按键</source>
        <translation>bouton du contrôleur</translation>
    </message>
    <message>
        <source>定时器当前值</source>
        <translation>valeur actuelle du chronomètre</translation>
    </message>
    <message>
        <source>时间复位</source>
        <translation>remettre le chronomètre à zéro</translation>
    </message>
    <message>
        <source>音量检测 端口</source>
        <translation>port de détection du volume</translation>
    </message>
    <message>
        <source>电机编码器 端口</source>
        <translation>port du codeur moteur</translation>
    </message>
    <message>
        <source>重置电机编码器 端口</source>
        <translation>réinitialiser le codeur moteur, port</translation>
    </message>
    <message>
        <source>集成灰度 端口 5 </source>
        <translation>niveaux de gris intégrés port 5 </translation>
    </message>
    <message>
        <source>集成灰度 </source>
        <translation>niveaux de gris intégrés </translation>
    </message>
    <message>
        <source>通道</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>湿度传感器端口</source>
        <translation>port du capteur d'humidité</translation>
    </message>
    <message>
        <source>超声传感器端口</source>
        <translation>port du capteur à ultrasons</translation>
    </message>
    <message>
        <source>重复执行</source>
        <translation>répéter</translation>
    </message>
    <message>
        <source>k_repeat_forever</source>
        <translation>répéter indéfiniment</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>boucle conditionnelle</translation>
    </message>
    <message>
        <source>重复执行直到</source>
        <translation>répéter jusqu'à</translation>
    </message>
    <message>
        <source>次</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>如果</source>
        <translation>si</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>alors</translation>
    </message>
    <message>
        <source>那么</source>
        <translation>alors</translation>
    </message>
    <message>
        <source>停止重复执行</source>
        <translation>interrompre la boucle</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>attendre</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>等待直到</source>
        <translation>attendre jusqu'à</translation>
    </message>
    <message>
        <source>如果满足</source>
        <translation>si</translation>
    </message>
    <message>
        <source>不等于</source>
        <translation>différent de</translation>
    </message>
    <message>
        <source>与</source>
        <translation>et</translation>
    </message>
    <message>
        <source>或</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>不成立</source>
        <translation>non</translation>
    </message>
    <message>
        <source>在</source>
        <translation>nombre aléatoire entre</translation>
    </message>
    <message>
        <source>和</source>
        <translation>et</translation>
    </message>
    <message>
        <source>之间取随机数</source>
        <translation> </translation>
    </message>
    <message>
        <source>除以</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>的余数</source>
        <translation> </translation>
    </message>
    <message>
        <source>四舍五入</source>
        <translation>arrondi de</translation>
    </message>
    <message>
        <source>数字输入端口</source>
        <translation>port d'entrée numérique</translation>
    </message>
    <message>
        <source>数字输出端口</source>
        <translation>port de sortie numérique</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>état</translation>
    </message>
    <message>
        <source>模拟输入端口</source>
        <translation>port d'entrée analogique</translation>
    </message>
    <message>
        <source>读取EEPROM数据地址</source>
        <translation>lire l'EEPROM à l'adresse</translation>
    </message>
    <message>
        <source>写入EEPROM数据地址</source>
        <translation>écrire dans l'EEPROM à l'adresse</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>données à écrire</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>图像识别</source>
        <translation>reconnaissance d'image</translation>
    </message>
    <message>
        <source>识别</source>
        <translation>reconnaissance</translation>
    </message>
    <message>
        <source>为图像</source>
        <translation>est</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>reconnaissance vocale</translation>
    </message>
    <message>
        <source>为语音</source>
        <translation>est</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>initialiser</translation>
    </message>
    <message>
        <source>左电机</source>
        <translation>moteur gauche</translation>
    </message>
    <message>
        <source>右电机</source>
        <translation>moteur droit</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>niveaux de gris du sol</translation>
    </message>
    <message>
        <source>单灰度端口</source>
        <translation>port du capteur de gris simple</translation>
    </message>
    <message>
        <source>集成灰度端口</source>
        <translation>port du capteur de gris intégré</translation>
    </message>
    <message>
        <source>黑白检测</source>
        <translation>détection noir et blanc</translation>
    </message>
    <message>
        <source>巡线 速度</source>
        <translation>vitesse de suivi de ligne</translation>
    </message>
    <message>
        <source>巡线路口</source>
        <translation>suivre la ligne jusqu'à l'intersection</translation>
    </message>
    <message>
        <source>巡线速度</source>
        <translation>vitesse de suivi de ligne</translation>
    </message>
    <message>
        <source>冲过路口时间</source>
        <translation>durée de passage de l'intersection</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>milieu</translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation>intersection en T ou en croix</translation>
    </message>
    <message>
        <source>巡线计时</source>
        <translation>suivre la ligne</translation>
    </message>
    <message>
        <source>按时巡线时间</source>
        <translation>pendant</translation>
    </message>
    <message>
        <source>转弯</source>
        <translation>tourner</translation>
    </message>
    <message>
        <source>左电机速度</source>
        <translation>vitesse du moteur gauche</translation>
    </message>
    <message>
        <source>右电机速度</source>
        <translation>vitesse du moteur droit</translation>
    </message>
    <message>
        <source>启动电机</source>
        <translation>démarrer les moteurs</translation>
    </message>
    <message>
        <source>启动按钮</source>
        <translation>bouton de démarrage</translation>
    </message>
    <message>
        <source>灰度类型</source>
        <translation>Type de capteur de gris</translation>
    </message>
    <message>
        <source>全向轮</source>
        <translation>roue omnidirectionnelle</translation>
    </message>
    <message>
        <source>全向移动</source>
        <translation>déplacement omnidirectionnel</translation>
    </message>
    <message>
        <source>面向</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>角度移动</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>全向转动</source>
        <translation>rotation omnidirectionnelle</translation>
    </message>
    <message>
        <source>停止全向移动</source>
        <translation>arrêter le déplacement omnidirectionnel</translation>
    </message>
    <message>
        <source>麦轮全向移动</source>
        <translation>déplacement omnidirectionnel Mecanum</translation>
    </message>
    <message>
        <source>麦轮转动</source>
        <translation>rotation Mecanum</translation>
    </message>
    <message>
        <source>主程序</source>
        <translation>programme principal</translation>
    </message>
    <message>
        <source>设置变量</source>
        <translation>mettre</translation>
    </message>
    <message>
        <source>为</source>
        <translation>à</translation>
    </message>
    <message>
        <source>k_var</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>augmenter de</translation>
    </message>
    <message>
        <source>左眼</source>
        <translation>œil gauche</translation>
    </message>
    <message>
        <source>右眼</source>
        <translation>œil droit</translation>
    </message>
    <message>
        <source>当程序执行</source>
        <translation>quand le programme démarre</translation>
    </message>
    <message>
        <source>集成灰度</source>
        <translation>niveaux de gris intégrés</translation>
    </message>
    <message>
        <source>检测到</source>
        <translation>détecte</translation>
    </message>
    <message>
        <source>单灰度检测到</source>
        <translation>le capteur de gris simple détecte</translation>
    </message>
    <message>
        <source>红外端口</source>
        <translation>port infrarouge</translation>
    </message>
    <message>
        <source>检测到障碍物</source>
        <translation>obstacle détecté</translation>
    </message>
    <message>
        <source>遥控器按键</source>
        <translation>bouton de la télécommande</translation>
    </message>
    <message>
        <source>颜色传感器</source>
        <translation>Capteur de couleur</translation>
    </message>
    <message>
        <source>设置LED灯</source>
        <translation>régler la LED</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>éteindre la LED</translation>
    </message>
    <message>
        <source>当触碰开关被按下 端口</source>
        <translation>quand l'interrupteur tactile est appuyé, port</translation>
    </message>
    <message>
        <source>当红外检测到障碍物 端口</source>
        <translation>quand l'infrarouge détecte un obstacle, port</translation>
    </message>
    <message>
        <source>当超声检测到障碍物 端口</source>
        <translation>quand l'ultrason détecte un obstacle, port</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>音符</source>
        <translation>note</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>平板</source>
        <translation>tablette</translation>
    </message>
    <message>
        <source>当</source>
        <translation>quand</translation>
    </message>
    <message>
        <source>被点击</source>
        <translation>est cliqué</translation>
    </message>
    <message>
        <source>当平板</source>
        <translation>quand la tablette</translation>
    </message>
    <message>
        <source>当平板摇晃</source>
        <translation>quand la tablette est secouée</translation>
    </message>
    <message>
        <source>当音量</source>
        <translation>quand le volume</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>débogage</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>设置外接电机</source>
        <translation>régler le moteur externe</translation>
    </message>
    <message>
        <source>关闭外接电机</source>
        <translation>éteindre le moteur externe</translation>
    </message>
    <message>
        <source>设置主控灯光</source>
        <translation>régler les lumières du contrôleur</translation>
    </message>
    <message>
        <source>设置超声传感器灯光</source>
        <translation>régler la lumière du capteur à ultrasons</translation>
    </message>
    <message>
        <source>超声检测距离</source>
        <translation>distance détectée par ultrasons</translation>
    </message>
    <message>
        <source>超声检测到障碍物</source>
        <translation>obstacle détecté par ultrasons</translation>
    </message>
    <message>
        <source>移动时间</source>
        <translation>durée du déplacement</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>distance du déplacement</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>设置编码电机</source>
        <translation>régler le moteur à codeur</translation>
    </message>
    <message>
        <source>设置直流电机</source>
        <translation>régler le moteur à courant continu</translation>
    </message>
    <message>
        <source>设置智能舵机</source>
        <translation>régler le servo intelligent</translation>
    </message>
    <message>
        <source>为新ID</source>
        <translation>au nouvel ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>régler le servo</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>régler rapidement le servo</translation>
    </message>
    <message>
        <source>设置步进电机</source>
        <translation>régler le moteur pas à pas</translation>
    </message>
    <message>
        <source>步</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>régler l'électroaimant</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>régler la sortie numérique</translation>
    </message>
    <message>
        <source>设置情感屏</source>
        <translation>régler l'écran d'émotions</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>symbole</translation>
    </message>
    <message>
        <source>自定义情感屏</source>
        <translation>écran d'émotions personnalisé</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>régler l'afficheur à segments</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>régler la LED intégrée</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>numéro de la LED</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>régler le ruban de LED</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>régler le buzzer</translation>
    </message>
    <message>
        <source>气体传感器</source>
        <translation>capteur de gaz</translation>
    </message>
    <message>
        <source>红外接收器</source>
        <translation>récepteur infrarouge</translation>
    </message>
    <message>
        <source>人体红外传感器</source>
        <translation>capteur infrarouge de présence</translation>
    </message>
    <message>
        <source>检测到人</source>
        <translation>personne détectée</translation>
    </message>
    <message>
        <source>电位器</source>
        <translation>potentiomètre</translation>
    </message>
    <message>
        <source>蓝牙接收器</source>
        <translation>récepteur Bluetooth</translation>
    </message>
    <message>
        <source>蓝牙手柄</source>
        <translation>manette Bluetooth</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>touche</translation>
    </message>
    <message>
        <source>遥杆传感器</source>
        <translation>capteur joystick</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>axe</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>axe X</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>axe Y</translation>
    </message>
    <message>
        <source>触摸开关</source>
        <translation>bouton tactile</translation>
    </message>
    <message>
        <source>touch switch</source>
        <translation>interrupteur tactile</translation>
    </message>
    <message>
        <source>按键开关</source>
        <translation>bouton-poussoir</translation>
    </message>
    <message>
        <source>陀螺仪传感器</source>
        <translation>gyroscope</translation>
    </message>
    <message>
        <source>限位开关</source>
        <translation>interrupteur de fin de course</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>capteur de température de l'eau</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>entrée analogique</translation>
    </message>
    <message>
        <source>线路灰度值</source>
        <translation>valeur de gris de la ligne</translation>
    </message>
    <message>
        <source>背景灰度值</source>
        <translation>valeur de gris du fond</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Télémètre laser</translation>
    </message>
    <message>
        <source>陀螺仪角度</source>
        <translation>Angle du gyroscope</translation>
    </message>
    <message>
        <source>音量检测</source>
        <translation>Détection du volume</translation>
    </message>
    <message>
        <source>设置头部电机</source>
        <translation>Régler le moteur de la tête</translation>
    </message>
    <message>
        <source>设置前部灯光</source>
        <translation>Régler la lumière avant</translation>
    </message>
    <message>
        <source>获取当前动作页执行状态</source>
        <translation>État de la page d&apos;actions en cours</translation>
    </message>
    <message>
        <source>控制器按钮已按下</source>
        <translation>Bouton du contrôleur appuyé</translation>
    </message>
    <message>
        <source>AI初始化</source>
        <translation>Initialisation de l'IA</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>seuil</translation>
    </message>
    <message>
        <source>道路宽度</source>
        <translation>largeur de la route</translation>
    </message>
    <message>
        <source>基准线</source>
        <translation>ligne de référence</translation>
    </message>
    <message>
        <source>AI巡路到人行道</source>
        <translation>IA : suivre la route jusqu'au passage piéton</translation>
    </message>
    <message>
        <source>人行道</source>
        <translation>passage piéton</translation>
    </message>
    <message>
        <source>冲过人行道时间</source>
        <translation>durée de traversée du passage piéton</translation>
    </message>
    <message>
        <source>AI巡路计时</source>
        <translation>IA : suivre la route pendant</translation>
    </message>
    <message>
        <source>AI巡路转弯</source>
        <translation>IA : tourner sur la route</translation>
    </message>
    <message>
        <source>偏移值</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>AI巡路</source>
        <translation>IA : suivre la route</translation>
    </message>
    <message>
        <source>AI巡线到路口</source>
        <translation>IA : suivre la ligne jusqu'à l'intersection</translation>
    </message>
    <message>
        <source>AI巡线计时</source>
        <translation>IA : suivre la ligne pendant</translation>
    </message>
    <message>
        <source>AI巡线转弯</source>
        <translation>IA : tourner sur la ligne</translation>
    </message>
    <message>
        <source>AI巡线</source>
        <translation>IA : suivre la ligne</translation>
    </message>
    <message>
        <source>AI视觉</source>
        <translation>Vision IA</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>reconnaissance faciale</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>reconnaissance apprise</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>reconnaissance de cartes</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>éclairage</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation>horaire</translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation>anti-horaire</translation>
    </message>
    <message>
        <source>第一行</source>
        <translation>première ligne</translation>
    </message>
    <message>
        <source>第二行</source>
        <translation>deuxième ligne</translation>
    </message>
    <message>
        <source>第三行</source>
        <translation>troisième ligne</translation>
    </message>
    <message>
        <source>第四行</source>
        <translation>quatrième ligne</translation>
    </message>
    <message>
        <source>第五行</source>
        <translation>cinquième ligne</translation>
    </message>
    <message>
        <source>第六行</source>
        <translation>sixième ligne</translation>
    </message>
    <message>
        <source>第七行</source>
        <translation>septième ligne</translation>
    </message>
    <message>
        <source>第八行</source>
        <translation>huitième ligne</translation>
    </message>
    <message>
        <source>开</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>关</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>吸附</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>relâcher</translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation>Touche Entrée</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Touche gauche</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Touche droite</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>大眼睛</source>
        <translation>Grands yeux</translation>
    </message>
    <message>
        <source>微笑</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <source>悲伤</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>调皮</source>
        <translation>Espiègle</translation>
    </message>
    <message>
        <source>惊讶</source>
        <translation>Surpris</translation>
    </message>
    <message>
        <source>发怒</source>
        <translation>En colère</translation>
    </message>
    <message>
        <source>流泪</source>
        <translation>En larmes</translation>
    </message>
    <message>
        <source>贪财</source>
        <translation>Avide</translation>
    </message>
    <message>
        <source>心动</source>
        <translation>Coup de cœur</translation>
    </message>
    <message>
        <source>愤怒</source>
        <translation>Furieux</translation>
    </message>
    <message>
        <source>晕</source>
        <translation>Étourdi</translation>
    </message>
    <message>
        <source>冷酷</source>
        <translation>Impassible</translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation>Salutations</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>情绪</source>
        <translation>Émotions</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>你好</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation>Merci</translation>
    </message>
    <message>
        <source>请多关照</source>
        <translation>Enchanté</translation>
    </message>
    <message>
        <source>再见</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>鸭</source>
        <translation>Canard</translation>
    </message>
    <message>
        <source>鸟</source>
        <translation>Oiseau</translation>
    </message>
    <message>
        <source>马-奔跑</source>
        <translation>Cheval au galop</translation>
    </message>
    <message>
        <source>羊咩</source>
        <translation>Mouton</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Vache</translation>
    </message>
    <message>
        <source>恐龙</source>
        <translation>Dinosaure</translation>
    </message>
    <message>
        <source>公鸡</source>
        <translation>Coq</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>直升机</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>汽车喇叭</source>
        <translation>Klaxon</translation>
    </message>
    <message>
        <source>汽车发动</source>
        <translation>Démarrage de voiture</translation>
    </message>
    <message>
        <source>开炮</source>
        <translation>Coup de canon</translation>
    </message>
    <message>
        <source>坦克</source>
        <translation>Char</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>Freinage</translation>
    </message>
    <message>
        <source>心跳</source>
        <translation>Battement de cœur</translation>
    </message>
    <message>
        <source>大笑</source>
        <translation>Rire</translation>
    </message>
    <message>
        <source>哇呜</source>
        <translation>Waouh</translation>
    </message>
    <message>
        <source>口哨</source>
        <translation>Sifflement</translation>
    </message>
    <message>
        <source>按键音</source>
        <translation>Bip de touche</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>arrondi inférieur</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>arrondi supérieur</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>asin</source>
        <translation>asin</translation>
    </message>
    <message>
        <source>acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <source>atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>e ^</source>
        <translation>e ^</translation>
    </message>
    <message>
        <source>10 ^</source>
        <translation>10 ^</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>水果</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>生肖</source>
        <translation>Zodiaque</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>右掉头</source>
        <translation>Demi-tour à droite</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Chèvre</translation>
    </message>
    <message>
        <source>左掉头</source>
        <translation>Demi-tour à gauche</translation>
    </message>
    <message>
        <source>桃子</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>梨</source>
        <translation>Poire</translation>
    </message>
    <message>
        <source>樱桃</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Cochon</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Singe</translation>
    </message>
    <message>
        <source>老虎</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>老鼠</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>Pomme</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>香蕉</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <source>鸡</source>
        <translation>Coq</translation>
    </message>
    <message>
        <source>龙</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation>Chante une chanson</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Commence</translation>
    </message>
    <message>
        <source>请关灯</source>
        <translation>Éteins la lumière</translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation>Allume la lumière</translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation>Danse</translation>
    </message>
    <message>
        <source>转圈</source>
        <translation>Tourne en rond</translation>
    </message>
    <message>
        <source>向左倾斜</source>
        <translation>Incliné à gauche</translation>
    </message>
    <message>
        <source>向右倾斜</source>
        <translation>Incliné à droite</translation>
    </message>
    <message>
        <source>向上倾斜</source>
        <translation>Incliné vers le haut</translation>
    </message>
    <message>
        <source>向下倾斜</source>
        <translation>Incliné vers le bas</translation>
    </message>
    <message>
        <source>黑线</source>
        <translation>ligne noire</translation>
    </message>
    <message>
        <source>白线</source>
        <translation>ligne blanche</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>musique</translation>
    </message>
    <message>
        <source>警报声</source>
        <translation>alarmes</translation>
    </message>
    <message>
        <source>天空之城</source>
        <translation>Le Château dans le ciel</translation>
    </message>
    <message>
        <source>土耳其进行曲</source>
        <translation>Marche turque</translation>
    </message>
    <message>
        <source>爸爸在哪儿</source>
        <translation>Où va papa ?</translation>
    </message>
    <message>
        <source>少先队队歌</source>
        <translation>Chant des jeunes pionniers</translation>
    </message>
    <message>
        <source>新年好</source>
        <translation>Bonne année</translation>
    </message>
    <message>
        <source>生日快乐歌</source>
        <translation>Joyeux anniversaire</translation>
    </message>
    <message>
        <source>警车</source>
        <translation>Voiture de police</translation>
    </message>
    <message>
        <source>救护车</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <source>消防车</source>
        <translation>Camion de pompiers</translation>
    </message>
    <message>
        <source>开机音</source>
        <translation>Son de démarrage</translation>
    </message>
    <message>
        <source>闹铃</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>长按音</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>哆啦咪</source>
        <translation>Do ré mi</translation>
    </message>
    <message>
        <source>剪刀</source>
        <translation>Ciseaux</translation>
    </message>
    <message>
        <source>石头</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>布</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>大拇指</source>
        <translation>Pouce levé</translation>
    </message>
    <message>
        <source>key 0</source>
        <translation>touche 0</translation>
    </message>
    <message>
        <source>key 1</source>
        <translation>touche 1</translation>
    </message>
    <message>
        <source>key 2</source>
        <translation>touche 2</translation>
    </message>
    <message>
        <source>key 3</source>
        <translation>touche 3</translation>
    </message>
    <message>
        <source>key 4</source>
        <translation>touche 4</translation>
    </message>
    <message>
        <source>key 5</source>
        <translation>touche 5</translation>
    </message>
    <message>
        <source>key 6</source>
        <translation>touche 6</translation>
    </message>
    <message>
        <source>key 7</source>
        <translation>touche 7</translation>
    </message>
    <message>
        <source>key 8</source>
        <translation>touche 8</translation>
    </message>
    <message>
        <source>key 9</source>
        <translation>touche 9</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>USB摄像头</source>
        <translation>Caméra USB</translation>
    </message>
    <message>
        <source>海康摄像头</source>
        <translation>Caméra Hikvision</translation>
    </message>
    <message>
        <source>泽沃摄像头</source>
        <translation>Caméra ZelvoRine</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>数字1</source>
        <translation>chiffre 1</translation>
    </message>
    <message>
        <source>数字5</source>
        <translation>chiffre 5</translation>
    </message>
    <message>
        <source>拳头</source>
        <translation>poing</translation>
    </message>
    <message>
        <source>祈祷</source>
        <translation>prière</translation>
    </message>
    <message>
        <source>作揖</source>
        <translation>salut les mains jointes</translation>
    </message>
    <message>
        <source>作别</source>
        <translation>adieu</translation>
    </message>
    <message>
        <source>单手比心</source>
        <translation>cœur avec les doigts</translation>
    </message>
    <message>
        <source>点赞</source>
        <translation>pouce levé</translation>
    </message>
    <message>
        <source>Diss</source>
        <translation>pouce baissé</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>signe rock</translation>
    </message>
    <message>
        <source>掌心向上</source>
        <translation>paume vers le haut</translation>
    </message>
    <message>
        <source>双手比心1</source>
        <translation>cœur à deux mains 1</translation>
    </message>
    <message>
        <source>双手比心2</source>
        <translation>cœur à deux mains 2</translation>
    </message>
    <message>
        <source>双手比心3</source>
        <translation>cœur à deux mains 3</translation>
    </message>
    <message>
        <source>数字2</source>
        <translation>chiffre 2</translation>
    </message>
    <message>
        <source>数字3</source>
        <translation>chiffre 3</translation>
    </message>
    <message>
        <source>数字4</source>
        <translation>chiffre 4</translation>
    </message>
    <message>
        <source>数字6</source>
        <translation>chiffre 6</translation>
    </message>
    <message>
        <source>数字7</source>
        <translation>chiffre 7</translation>
    </message>
    <message>
        <source>数字8</source>
        <translation>chiffre 8</translation>
    </message>
    <message>
        <source>数字9</source>
        <translation>chiffre 9</translation>
    </message>
    <message>
        <source>竖中指</source>
        <translation>doigt d'honneur</translation>
    </message>
    <message>
        <source>厌恶</source>
        <translation>dégoût</translation>
    </message>
    <message>
        <source>恐惧</source>
        <translation>peur</translation>
    </message>
    <message>
        <source>高兴</source>
        <translation>joie</translation>
    </message>
    <message>
        <source>伤心</source>
        <translation>tristesse</translation>
    </message>
    <message>
        <source>无表情</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>撅嘴</source>
        <translation>moue</translation>
    </message>
    <message>
        <source>鬼脸</source>
        <translation>grimace</translation>
    </message>
    <message>
        <source>第一人行道</source>
        <translation>Premier passage piéton</translation>
    </message>
    <message>
        <source>第二人行道</source>
        <translation>Deuxième passage piéton</translation>
    </message>
    <message>
        <source>巡路</source>
        <translation>Suivi de route</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>置信度</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>字符串长度不能大于</source>
        <translation>La longueur de la chaîne ne peut pas dépasser</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>chaîne</translation>
    </message>
    <message>
        <source>编码器值864为一圈</source>
        <translation>Une valeur de codeur de 864 correspond à un tour</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation>Le fichier a été modifié. L'enregistrer ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>例程</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>锂电池</source>
        <translation>batterie au lithium</translation>
    </message>
    <message>
        <source>干电池</source>
        <translation>piles sèches</translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation>Fenêtre de programmation</translation>
    </message>
    <message>
        <source>切换到tessera</source>
        <translation>Passer à tessera</translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation>Nom du programme :</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>全局变量</source>
        <translation>variable globale</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>fonction</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>application</translation>
    </message>
    <message>
        <source>读取文件失败 %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>文件保存失败 %1:
%2.</source>
        <translation>Impossible d'enregistrer le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>C代码对照</source>
        <translation>Code C</translation>
    </message>
    <message>
        <source>切换到C代码编辑</source>
        <translation>Passer à l'éditeur de code C</translation>
    </message>
    <message>
        <source>Python代码对照</source>
        <translation>Code Python</translation>
    </message>
    <message>
        <source>切换到Python代码编辑</source>
        <translation>Passer à l'éditeur de code Python</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation>Retour au programme principal</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>新建并行任务</source>
        <translation>Nouvelle tâche parallèle</translation>
    </message>
    <message>
        <source>删除当前子程序</source>
        <translation>Supprimer le sous-programme actuel</translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Ajouter un paramètre numérique</translation>
    </message>
    <message>
        <source>添加一个字符串参数</source>
        <translation>Ajouter un paramètre texte</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Ajouter un paramètre booléen</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Ajouter une étiquette de texte</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>Le nom du paramètre ne peut pas être vide.</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Ne doit pas contenir d'espaces.</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>Le nom du paramètre ne peut contenir que des lettres, des chiffres et des traits de soulignement.</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>Le nom de la fonction ne peut contenir que des lettres, des chiffres et des traits de soulignement.</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>Le nom du paramètre ne peut pas commencer par un chiffre.</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>Le nom de la fonction ne peut pas commencer par un chiffre.</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>Le nom de la fonction ne peut pas être vide.</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>Le texte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>coller</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>复制粘贴</source>
        <translation>dupliquer</translation>
    </message>
    <message>
        <source>添加注释</source>
        <translation>ajouter un commentaire</translation>
    </message>
    <message>
        <source>连接控制器....</source>
        <translation>Connexion au contrôleur...</translation>
    </message>
    <message>
        <source>控制器连接失败！</source>
        <translation>Échec de la connexion au contrôleur !</translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation>Compilation...</translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation>Compilation réussie !</translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation>Échec de la compilation !</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Téléchargement réussi !</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>Appuyez sur le bouton du contrôleur pour lancer le programme</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>请检查设备！</source>
        <translation>Veuillez vérifier l'appareil !</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>(标准版)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>(专业版)</source>
        <translation>(Pro)</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Numéro de ligne :</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Mot entier uniquement</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>字母/数字/英文符号</source>
        <translation>Lettres / chiffres / symboles anglais</translation>
    </message>
    <message>
        <source>小于6位的正整数</source>
        <translation>Entier positif de moins de 6 chiffres.</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <source>无效数值</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>6位正整数</source>
        <translation>Entier positif de 6 chiffres</translation>
    </message>
    <message>
        <source>6位整数</source>
        <translation>Entier de 6 chiffres</translation>
    </message>
    <message>
        <source>支持两位小数</source>
        <translation>Deux décimales au plus</translation>
    </message>
    <message>
        <source>ID不能相同</source>
        <translation>Les ID doivent être différents</translation>
    </message>
    <message>
        <source>大心</source>
        <translation>Grand cœur</translation>
    </message>
    <message>
        <source>小心</source>
        <translation>Petit cœur</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>触碰</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>环境光</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>环境光2</source>
        <translation>ambiante</translation>
    </message>
    <message>
        <source>声音传感器</source>
        <translation>Capteur </translation>
    </message>
    <message>
        <source>声音传感器2</source>
        <translation>de son </translation>
    </message>
    <message>
        <source>火焰传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>火焰传感器2</source>
        <translation>de flamme</translation>
    </message>
    <message>
        <source>磁敏传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>磁敏传感器2</source>
        <translation>magnétique</translation>
    </message>
    <message>
        <source>温度传感器</source>
        <translation>Capteur de</translation>
    </message>
    <message>
        <source>温度传感器2</source>
        <translation>température</translation>
    </message>
    <message>
        <source>温湿度传感器</source>
        <translation>Capteur de temp.</translation>
    </message>
    <message>
        <source>温湿度传感器2</source>
        <translation>et d'humidité</translation>
    </message>
    <message>
        <source>超声传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>超声传感器2</source>
        <translation>à ultrasons</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation>Ne plus signaler cette version</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation>Recherche de nouvelle version</translation>
    </message>
    <message>
        <source>正在检测新版本...</source>
        <translation>Recherche d'une nouvelle version…</translation>
    </message>
    <message>
        <source>数据格式错误</source>
        <translation>Format de données incorrect</translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation>Erreur lors de la vérification du numéro de version</translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation>Vous avez déjà la dernière version, aucune mise à jour nécessaire.</translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation>Échec du téléchargement du paquet d'installation</translation>
    </message>
    <message>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>Approchez-vous du robot, le Bluetooth se connecte automatiquement</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Connexion manuelle</translation>
    </message>
    <message>
        <source>连接蓝牙</source>
        <translation>Connexion Bluetooth</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>模块正在运行,停止后再编辑</source>
        <translation>Le bloc est en cours d'exécution, arrêtez-le avant de modifier</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Mon projet</translation>
    </message>
    <message>
        <source>超出量程</source>
        <translation>Hors plage</translation>
    </message>
    <message>
        <source>新建动作</source>
        <translation>Nouvelle action</translation>
    </message>
    <message>
        <source>动作列表</source>
        <translation>Liste des actions</translation>
    </message>
    <message>
        <source>舵机</source>
        <translation>servo</translation>
    </message>
    <message>
        <source>已存在</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <source>删除舵机</source>
        <translation>supprimer le servo</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>insérer</translation>
    </message>
    <message>
        <source>该文件为高版本,请升级软件</source>
        <translation>Ce fichier provient d'une version plus récente, veuillez mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>动作文件损坏,无法加载</source>
        <translation>Le fichier d'actions est endommagé et ne peut pas être chargé</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>该模块不支持下载模式</source>
        <translation>Ce bloc ne prend pas en charge le mode téléchargement</translation>
    </message>
    <message>
        <source>舵机使能设置</source>
        <translation>Activation des servos</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>机器人右臂</source>
        <translation>Bras droit du robot</translation>
    </message>
    <message>
        <source>机器人左臂</source>
        <translation>Bras gauche du robot</translation>
    </message>
    <message>
        <source>机器人右腿</source>
        <translation>Jambe droite du robot</translation>
    </message>
    <message>
        <source>机器人左腿</source>
        <translation>Jambe gauche du robot</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>Pages d'action</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>Page de sortie</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除-u</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>Étapes de l'action</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Durée d'exécution</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Temps d'attente</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>软件重启失败,请手动启动</source>
        <translation>Le redémarrage du logiciel a échoué, veuillez le relancer manuellement</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>Échec de la copie des blocs</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>Échec de la copie des blocs : version incompatible</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>Échec de la copie des blocs : non pris en charge par ce contrôleur</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>Créer un bloc</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>Nouvelle variable</translation>
    </message>
    <message>
        <source>新建函数</source>
        <translation>Nouvelle fonction</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>Au plus %1 tâches parallèles peuvent être créées</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>Choisir le contrôleur</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>Après un changement de contrôleur, le logiciel doit redémarrer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>Veuillez activer le Bluetooth</translation>
    </message>
    <message>
        <source>已切换到文件的控制器: %1</source>
        <translation>Le studio travaille maintenant pour le contrôleur du fichier : %1</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>Le contrôleur exécute un programme utilisateur ; veuillez d&apos;abord le réinitialiser</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation> ou il est éteint</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>Un paramètre est utilisé hors de sa fonction ; modifiez ou supprimez le bloc signalé</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>Un bloc d&apos;interruption de boucle est hors d&apos;une boucle ; modifiez ou supprimez le bloc signalé</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>Le contrôleur est en mode de mise à jour ; son micrologiciel doit être mis à jour</translation>
    </message>
    <message>
        <source>TCP连接</source>
        <translation>Liaison TCP</translation>
    </message>
    <message>
        <source>控制器IP地址:</source>
        <translation>Adresse IP du contrôleur :</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>Nom de la variable :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>Renommer la variable</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Impossible d&apos;ouvrir le port série</translation>
    </message>
    <message>
        <source>选择串口</source>
        <translation>Choisir le port série</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Veuillez brancher l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>ProceducePrimis</name>
    <message>
        <source>过程调用层数过多，脚本已停止</source>
        <translation>Trop d&apos;appels de fonction imbriqués ; le script s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>编辑函数</source>
        <translation>Modifier la fonction</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Ajouter un paramètre nombre</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Ajouter un paramètre booléen</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Ajouter une étiquette de texte</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>Le nom de la fonction ne doit pas être vide</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>Le texte ne doit pas être vide</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Ne doit pas contenir d&apos;espaces</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>Le nom de la fonction ne peut contenir que des lettres, des chiffres et des traits de soulignement</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>Le nom de la fonction ne doit pas commencer par un chiffre</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>Une fonction de ce nom existe déjà</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>Le nom du paramètre ne doit pas être vide</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>Le nom du paramètre ne peut contenir que des lettres, des chiffres et des traits de soulignement</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>Le nom du paramètre ne doit pas commencer par un chiffre</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该文件中的积木串过长(超过%1块),无法打开</source>
        <translation>Un script de ce fichier dépasse %1 blocs ; le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>该文件中的积木过多(超过%1块),无法打开</source>
        <translation>Ce fichier contient plus de %1 blocs ; il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>该文件中的注释过多(超过%1个),无法打开</source>
        <translation>Ce fichier contient plus de %1 commentaires ; il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>程序太大,保存后无法再打开,文件没有保存</source>
        <translation>Le programme est trop grand : une fois enregistré, il ne pourrait plus être ouvert. Le fichier n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>该文件使用图标积木,当前积木样式无法打开</source>
        <translation>Ce fichier utilise des blocs icônes, que le style de blocs actuel ne peut pas ouvrir</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>Cette version du logiciel ne lit pas les fichiers d&apos;une version plus récente ; veuillez mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>该文件不是标准版</source>
        <translation>Ce fichier n&apos;est pas de l&apos;édition standard</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>Le fichier est destiné à un autre type de contrôleur ; veuillez changer le type de contrôleur du logiciel</translation>
    </message>
</context>
<context>
    <name>ScriptsPane</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FeatureNotice</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>Cet événement peut être créé au plus %1 fois</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>Générer les images des blocs</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Réglages de la batterie</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>Fichier de danse</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>Conversion du format d&apos;image</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>Convertir les images en</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>Conversion SVG</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>Empaquetage du micrologiciel</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>HID : régler l&apos;ID du servo</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>Ancien ID :</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>Nouvel ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>Retour de version du fichier (3-&gt;2)</translation>
    </message>
    <message>
        <source>语言翻译版本</source>
        <translation>Version de la traduction</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>Choisir où enregistrer les images</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>Le fichier de danse n&apos;existe pas</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Échec de la connexion au contrôleur</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>Fichier de danse téléchargé</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>Échec du téléchargement du fichier de danse, reconnexion en cours</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>Micrologiciel téléchargé</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>Retour de version du fichier de projet terminé</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>Le nom de la variable ne doit pas être vide</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Ne doit pas contenir d&apos;espaces</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>Ce nom de variable existe déjà, veuillez en saisir un autre</translation>
    </message>
</context>
<context>
    <name>ZWToolBar</name>
    <message>
        <source>调试器</source>
        <translation>Débogueur</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>Module de vision IA : </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>mise à jour</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>Un nouveau micrologiciel est disponible pour le contrôleur, veuillez le mettre à jour</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>Choisir le contrôleur</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>Le contrôleur a été changé. Redémarrer le logiciel maintenant ?</translation>
    </message>
</context>
<context>
    <name>buildDialog</name>
    <message>
        <source>错误列在代码下方的输出窗口中。</source>
        <translation>Les erreurs sont listées dans le volet de sortie sous le code.</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1。</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir le port série %1.</translation>
    </message>
    <message>
        <source>请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。</source>
        <translation>Ajoutez votre utilisateur au groupe dialout (sudo usermod -aG dialout $USER), puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>程序名只能由最多6个英文字母和数字组成</source>
        <translation>Le nom du programme ne peut contenir que 6 lettres (A-Z, a-z) et chiffres au plus</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>选择固件</source>
        <translation>Choisir le micrologiciel</translation>
    </message>
    <message>
        <source>该版本不再提示</source>
        <translation>Ne plus me signaler cette version</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>Aucun contrôleur détecté. Vérifiez que le contrôleur est relié à l&apos;ordinateur par un câble USB et que son voyant est blanc fixe.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>Téléchargement....</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑</source>
        <translation>Aucun contrôleur détecté. Vérifiez que le contrôleur est relié à l&apos;ordinateur par un câble USB</translation>
    </message>
    <message>
        <source>,并且控制器灯处于白色常亮状态.</source>
        <translation> et que son voyant est blanc fixe.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Veuillez brancher l&apos;appareil</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Impossible d&apos;ouvrir le port série</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>Type de contrôleur non reconnu, veuillez mettre à jour le contrôleur !</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>ou arrêtez le programme utilisateur</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>Veuillez mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>Type de contrôleur incorrect, veuillez choisir le bon contrôleur</translation>
    </message>
    <message>
        <source>DX 405 控制器,不支持程序下载和固件升级功能.</source>
        <translation>Le contrôleur DX 405 ne prend en charge ni le téléchargement de programmes ni la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>Le type de contrôleur ne correspond pas, veuillez choisir le contrôleur : </translation>
    </message>
    <message>
        <source>有新固件需要更新</source>
        <translation>Un nouveau micrologiciel doit être installé</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Téléchargement réussi !</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>Appuyez sur le bouton du contrôleur pour lancer le programme</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>Micrologiciel actuel </translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>est la dernière version, aucune mise à jour nécessaire</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>Le fichier du micrologiciel est invalide ou endommagé</translation>
    </message>
    <message>
        <source>未找到固件文件</source>
        <translation>Aucun fichier de micrologiciel trouvé</translation>
    </message>
    <message>
        <source>请点击“选择固件”选择固件文件</source>
        <translation>Cliquez sur « Choisir le micrologiciel » pour choisir un fichier</translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>Version actuelle : </translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>Nouvelle version : </translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>Téléchargement du micrologiciel....</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>固件升级成功！正在尝试更新声音...</source>
        <translation>Micrologiciel mis à jour ! Tentative de mise à jour des sons...</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>Micrologiciel mis à jour !</translation>
    </message>
    <message>
        <source>正在更新声音...</source>
        <translation>Mise à jour des sons...</translation>
    </message>
    <message>
        <source>请勿拔出USB，请勿关闭当前窗口</source>
        <translation>Ne débranchez pas le câble USB et ne fermez pas cette fenêtre</translation>
    </message>
    <message>
        <source>升级完成！</source>
        <translation>Mise à jour terminée !</translation>
    </message>
    <message>
        <source>更新声音完成！</source>
        <translation>Sons mis à jour !</translation>
    </message>
    <message>
        <source>更新声音失败！</source>
        <translation>Échec de la mise à jour des sons !</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>Le contrôleur n&apos;est pas du type du fichier ; veuillez changer le type de contrôleur du logiciel</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>LedEmotionPicker</name>
    <message>
        <source>表情选择</source>
        <translation>Choisir une émoticône</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>Éditeur de matrice LED</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LedSymbolPicker</name>
    <message>
        <source>符号选择</source>
        <translation>Choisir un symbole</translation>
    </message>
</context>
<context>
    <name>MotionImage</name>
    <message>
        <source>动作镜像最多容纳128页,以下动作页(或其步骤)未写入:
%1</source>
        <translation>L&apos;image de mouvements contient au plus 128 pages ; ces pages (ou leurs étapes) n&apos;ont pas été écrites :
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>MotionToolBar</name>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>积木</source>
        <translation>Blocs</translation>
    </message>
</context>
<context>
    <name>HumanEditor</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>Défaut servo</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>Servo
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>Robot 3D
angle</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>Robot réel
angle</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>Pages d'action</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>Page de sortie</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>舵机命令</source>
        <translation>Commandes servo</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>Paramètres de page</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>Répétitions :</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>机器人姿态</source>
        <translation>Posture du robot</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>Activer le couple</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>Désactiver le couple</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>Régler au minimum</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>Régler à 0</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>Régler au maximum</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>Passer à l'organigramme</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>AstTranslator</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>Impossible d'écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>无法删除文件 %1</source>
        <translation>Impossible de supprimer le fichier %1</translation>
    </message>
    <message>
        <source>Python 解释器不可用</source>
        <translation>L'interpréteur Python n'est pas disponible</translation>
    </message>
    <message>
        <source>转换没有生成文件 %1</source>
        <translation>La traduction n'a pas écrit le fichier %1</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>参数</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Son et lumière</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Mathématiques</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Suivi de ligne</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>Fenêtre de sortie</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>pythonToC</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>Impossible d'écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>无法启动 Python 解释器 %1</source>
        <translation>Impossible de démarrer l'interpréteur Python %1</translation>
    </message>
</context>
<context>
    <name>setting::AboutPanel</name>
    <message>
        <source>已经是最新版本</source>
        <translation>Déjà la dernière version</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Veuillez connecter le robot par Bluetooth</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>不是文本文件: 其中含有 NUL 字节</source>
        <translation>Ce n'est pas un fichier texte : il contient des octets NUL</translation>
    </message>
</context>
<context>
    <name>TranslatorBase</name>
    <message>
        <source>程序太长,无法转换 (最多 %1 KB)</source>
        <translation>Le programme est trop long pour être traduit (au plus %1 Ko)</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>文件太大</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Ce n'est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
